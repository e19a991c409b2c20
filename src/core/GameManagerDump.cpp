/*
 * Turns the live game manager into JSON for the run dump. A section callback is registered during
 * static initialisation, so nothing has to call this code by name. When the dump is made, the
 * callback reads the manager as it is then.
 */
#include "core/GameManagerDump.h"

#include "actors/Dreamer.h"
#include "actors/Player.h"
#include "core/GameManager.h"
#include "platform/app/RunDump.h"
#include "platform/core/FieldTraits.h"

namespace nl {

namespace {
[[maybe_unused]] const bool kRegistered = [] {
    RunDump::addSection("gameManager", [](Engine&) -> nlohmann::json {
        // With no manager alive the section is JSON null instead of an object.
        return GameManager::ins ? GameManagerDump::of(*GameManager::ins) : nlohmann::json();
    });
    return true;
}();

// An unset reference becomes null, so its key still appears in the dump.
nlohmann::json pathOf(SceneObject* o) {
    return o ? nlohmann::json(o->path()) : nlohmann::json();
}
}  // namespace

nlohmann::json GameManagerDump::of(GameManager& gm) {
    nlohmann::json houses = nlohmann::json::array();
    for (const House& h : gm.houseHierarchy) {
        // A house without saved data shows miniLevel 0, as an unplayed one does; its lockState of
        // -1 tells them apart.
        const VignetteData* data = gm.VignetteWrapper.saved_Dictionary.find(h.vignetteName);
        houses.push_back({{"name", h.vignetteName},
                          {"lockState", gm.GetVignetteHouseLockState(h.vignetteName)},
                          {"miniLevel", data ? data->miniLevel : 0}});
    }
    return {{"gameState", FieldTraits<GameManager::GameState>::dump(gm.gameState)},
            {"sceneToLoad", gm.sceneToLoad},
            {"levelManager", pathOf(gm.LevelManager.get())},
            {"player", pathOf(gm.player ? &gm.player->object() : nullptr)},
            {"dreamer", pathOf(gm.dreamer ? &gm.dreamer->object() : nullptr)},
            {"neverDone", gm.neverDone},
            {"tutorialCompleted", gm.TutorialCompletedWrapper.completed},
            {"creditsViewed", gm.CreditsViewedWrapper.viewed},
            {"onboardingCompleted", gm.OnboardingCompletedWrapper.completed},
            {"houses", std::move(houses)},
            {"dieTimes", gm.DieTimes},
            {"totalGameTime", gm.TotalGameTime}};
}

}  // namespace nl
