#pragma once
#include <map>
#include <string>
#include <vector>

namespace nl {

// content/build-order.json: the scenes by number, and where each scene's file is.
//   { "scenes": [names...], "files": { name: file stem } }
// A scene is found at scenes/NAME.json unless "files" names another file for it: two scene names
// that differ only in letter case would collide as file names on many file systems.
class BuildOrder {
public:
    // Trouble with the file is logged, unless `quiet`, and leaves out what it concerns.
    static BuildOrder read(bool quiet = false);

    const std::vector<std::string>& names() const { return names_; }
    // The content path of the scene's file; empty for a file the build order gives another name,
    // which is reached by that name only.
    std::string scenePath(const std::string& name) const;
    // The scene name a scene file is loaded by.
    std::string sceneOfFile(const std::string& stem) const;

private:
    std::vector<std::string> names_;
    std::map<std::string, std::string> files_;  // scene name -> file stem
};

}  // namespace nl
