#pragma once
#include <string>
#include <vector>

#include "core/Level.h"

namespace nl {

// A dream house: its name on the map (and key in the progress file), its bedroom with the object
// name of the bedroom's level manager, and its levels in order. Winning a level leads to the next,
// the last back to the bedroom; leaving the bedroom by its dream leads to the first.
struct House {
    std::string vignetteName;
    std::string bedroomSceneName;
    std::vector<Level> levels;
    std::string bedroomManagerName;

    static void describe(Describe<House>& d) {
        NL_FIELDS(d, vignetteName, bedroomSceneName, bedroomManagerName, levels);
    }

    // The index of the first level run by that level manager, or -1.
    int GetIndex(const std::string& levelManagerName) const {
        for (std::size_t i = 0; i < levels.size(); ++i)
            if (levels[i].levelManagerName == levelManagerName) return static_cast<int>(i);
        return -1;
    }
};

}  // namespace nl
