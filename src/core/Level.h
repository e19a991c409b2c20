#pragma once
#include <string>

#include "platform/core/Describe.h"

namespace nl {

// One dream level of a house: the scene to load, the object name of that scene's level manager,
// and the title the next-level panel shows once it is won.
struct Level {
    std::string levelSceneName;
    std::string levelManagerName;
    std::string title;

    static void describe(Describe<Level>& d) {
        NL_FIELDS(d, levelSceneName, levelManagerName, title);
    }
};

}  // namespace nl
