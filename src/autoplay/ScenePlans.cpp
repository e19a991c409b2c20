#include "autoplay/ScenePlans.h"

#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace nl {

namespace {
struct Entry {
    const char* plan;
    ScenePlans::Holds holds;
    ScenePlans::Make make;
};
std::vector<Entry>& entries() {
    static std::vector<Entry> e;
    return e;
}
}  // namespace

void ScenePlans::add(const char* plan, Holds holds, Make make) {
    entries().push_back({plan, holds, make});
}

// Two markers in one scene get neither plan: the plans register in the order the linker happens
// to run their files' initialisers, so taking the first would be a silent coin toss. No marker
// derives from another today, and no scene holds two.
std::unique_ptr<ScenePlan> ScenePlans::planFor(const Engine& engine) {
    const Entry* found = nullptr;
    for (const Entry& e : entries()) {
        if (!e.holds(engine)) continue;
        if (found) {
            Log::error("Autoplay: both " + std::string(found->plan) + " and " + e.plan +
                       " would play " + engine.sceneName() + "; it gets neither.");
            return nullptr;
        }
        found = &e;
    }
    return found ? found->make() : nullptr;
}

}  // namespace nl
