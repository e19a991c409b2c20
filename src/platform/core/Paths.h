#pragma once
#include <string>

namespace nl {

// Where the game reads its content and keeps its save files. The desktop platform points the
// persistent folder at the user's data directory; tests point it at a temporary folder.
class Paths {
public:
    static const std::string& dataFolder();
    static void setDataFolder(std::string path);

    static const std::string& contentFolder();
    static void setContentFolder(std::string path);

    // The folder of the running program, where a build puts what it makes from the content (the
    // atlas, the compiled translations); empty where the system cannot say.
    static std::string executableFolder();
};

}  // namespace nl
