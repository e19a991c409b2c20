#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/anim/AnimatorGraph.h"

namespace nl {

// The state graphs of content/animations, each read on first use and kept. A broken file is
// reported once.
class AnimationLibrary {
public:
    static std::string filePath(const std::string& name) { return "animations/" + name + ".json"; }

    const AnimatorGraph* get(const std::string& name);

private:
    std::map<std::string, std::unique_ptr<AnimatorGraph>> byName_;
    std::set<std::string> failed_;
};

}  // namespace nl
