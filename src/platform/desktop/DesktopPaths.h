#pragma once
#include <string>

namespace nl {

// The desktop's per-user folders, as SDL finds them for the system the game runs on.
class DesktopPaths {
public:
    // The per-user folder for the game's save files; empty when the system has none.
    static std::string dataFolder();
};

}  // namespace nl
