#pragma once
#include <string>

namespace nl {

// Where the save files live. The folder named on the command line wins; else the platform's
// per-user folder; else the usual XDG and HOME rules; and only when none of these exists the
// current folder, which is said in the log rather than done silently.
class DataFolder {
public:
    static std::string choose(const std::string& fromCommandLine,
                              const std::string& platformFolder);

    // Makes the folder. When it cannot be made, one message says why (naming the part of the
    // path that is in the way) and the game plays on without saving: an empty result.
    static std::string prepare(const std::string& folder);
};

}  // namespace nl
