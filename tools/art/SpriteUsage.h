#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

namespace nl::art {

// Which scenes draw which sprites, read from the content itself so that art added later is
// grouped without anyone listing it: a scene uses every sprite whose name appears as a string
// anywhere in its file, in the templates it names and in the animations they name, followed
// through templates that name templates. The reading is generous (a string that only happens to
// equal a sprite's name counts too): a sprite counted in one scene too many costs a little memory,
// one left out would be loaded late.
//
// The persistent sprites are those of the templates the first scene of the build order names: the
// objects made there live for the whole run (the game manager with its panels, the sound table).
// The sprites named by the data files beside the folders (the gallery's pieces) count as used by
// every scene: each scene lists their page, which is loaded only once something draws from it.
class SpriteUsage {
public:
    // `sprites`: every sprite name there is. Scenes that cannot be read are reported in `problems`
    // and count as using nothing.
    static SpriteUsage scan(const std::string& contentDir, const std::set<std::string>& sprites,
                            std::vector<std::string>& problems);

    const std::vector<std::string>& scenes() const { return scenes_; }
    // The scenes that use `sprite`; empty for a sprite no scene names.
    const std::set<std::string>& scenesOf(const std::string& sprite) const;
    bool persistent(const std::string& sprite) const { return persistent_.count(sprite) > 0; }

private:
    std::vector<std::string> scenes_;
    std::map<std::string, std::set<std::string>> users_;
    std::set<std::string> persistent_;
};

}  // namespace nl::art
