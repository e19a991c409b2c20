#pragma once
#include <memory>

#include "autoplay/ScenePlan.h"
#include "platform/core/Engine.h"

namespace nl {

// Which plan plays which scene. Each plan says so next to its class (NL_SCENE_PLAN), by the
// behaviour that marks the scenes it plays: their level manager or menu. A scene is known by what
// it holds rather than by its name, so that a new level run by a known manager gets its plan, and
// a scene that none of the markers is in gets none rather than a wrong one.
class ScenePlans {
public:
    using Holds = bool (*)(const Engine& engine);
    using Make = std::unique_ptr<ScenePlan> (*)();

    // The marker counts on an inactive object too: what the scene is does not change with what
    // it shows at the moment.
    template <typename Plan, typename Marker>
    static bool registerPlan(const char* plan) {
        add(
            plan, [](const Engine& e) { return e.findComponent<Marker>(true) != nullptr; },
            [] { return std::unique_ptr<ScenePlan>(std::make_unique<Plan>()); });
        return true;
    }

    // A new plan for the loaded scene; null where no plan's marker is in it, or more than one's.
    static std::unique_ptr<ScenePlan> planFor(const Engine& engine);

private:
    static void add(const char* plan, Holds holds, Make make);
};

}  // namespace nl

// In the plan's .cpp, inside namespace nl: NL_SCENE_PLAN(CavePlan, GoodBadLevelManager);
#define NL_SCENE_PLAN(Plan, Marker)                         \
    [[maybe_unused]] static const bool nlScenePlan_##Plan = \
        ::nl::ScenePlans::registerPlan<Plan, Marker>(#Plan)
