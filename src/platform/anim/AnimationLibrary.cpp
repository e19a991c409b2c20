/*
 * Serves graphs by name from two caches: byName_ for the loaded ones and failed_ for names that
 * could not be read or parsed. A name in failed_ returns null without touching its file again.
 */
#include "platform/anim/AnimationLibrary.h"

#include "platform/core/ContentFiles.h"
#include "platform/core/Log.h"

namespace nl {

const AnimatorGraph* AnimationLibrary::get(const std::string& name) {
    if (auto it = byName_.find(name); it != byName_.end()) return it->second.get();
    if (failed_.count(name)) return nullptr;
    std::string file = filePath(name);
    auto doc = ContentFiles::parse(file);
    std::unique_ptr<AnimatorGraph> graph;
    if (doc)
        graph = AnimatorGraph::parse(name, file, *doc,
                                     [&](const std::string& where, const std::string& what) {
                                         Log::error(file + ": " + where + ": " + what);
                                     });
    if (!graph) {
        failed_.insert(name);
        return nullptr;
    }
    auto& slot = byName_[name];
    slot = std::move(graph);
    // The graph is owned by the map and get never removes one, so callers such as Animator can
    // keep the raw pointer while the library lives.
    return slot.get();
}

}  // namespace nl
