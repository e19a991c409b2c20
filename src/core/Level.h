#pragma once
#include <string>

#include "platform/core/Describe.h"

namespace nl {

// One dream level of a house: the scene to load and the object name of that scene's level manager.
struct Level {
    std::string levelSceneName;
    std::string levelManagerName;

    static void describe(Describe<Level>& d) { NL_FIELDS(d, levelSceneName, levelManagerName); }
};

}  // namespace nl
