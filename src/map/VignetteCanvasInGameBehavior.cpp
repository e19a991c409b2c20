/*
 * Works out the number of grown seeds each frame from the hub's count of those left, and destroys
 * its whole object once the tutorial is completed.
 */
#include "map/VignetteCanvasInGameBehavior.h"

#include "core/GameManager.h"
#include "map/VignetteLevelManager.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/UIText.h"

namespace nl {

NL_COMPONENT(VignetteCanvasInGameBehavior);

void VignetteCanvasInGameBehavior::describe(Describe<VignetteCanvasInGameBehavior>& d) {
    NL_FIELDS(d, StarNumText, VLevelManager, TotalSeeds);
}

void VignetteCanvasInGameBehavior::onFrame() {
    GameManager* gm = GameManager::ins.get();
    if (gm && gm->TutorialCompletedWrapper.completed) {
        engine().destroy(object());
        return;
    }
    VignetteLevelManager* hub = VLevelManager.get();
    UIText* text = StarNumText.get();
    if (!hub || !text) return;
    // With 8 seeds in total and 5 left this shows "3/8". TotalSeeds has to match the number of
    // seeds the hub finds, or the count does not start at 0.
    text->text = std::to_string(TotalSeeds - hub->seedCount) + "/" + std::to_string(TotalSeeds);
}

}  // namespace nl
