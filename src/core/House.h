#pragma once
#include <string>
#include <vector>

#include "core/Level.h"

namespace nl {

// A dream house: its name on the map (and key in the progress file), its bedroom and its levels in
// order.
struct House {
    std::string vignetteName;
    std::string bedroomSceneName;
    std::vector<Level> levels;

    static void describe(Describe<House>& d) {
        NL_FIELDS(d, vignetteName, bedroomSceneName, levels);
    }

    // The index of the first level run by that level manager, or -1.
    int GetIndex(const std::string& levelManagerName) const {
        for (std::size_t i = 0; i < levels.size(); ++i)
            if (levels[i].levelManagerName == levelManagerName) return static_cast<int>(i);
        return -1;
    }
};

}  // namespace nl
