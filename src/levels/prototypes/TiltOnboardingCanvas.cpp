/*
 * Decides once, at the first frame, whether the explanation is still needed; if not, it hides its
 * own object and lets the world run, through the game manager or, without one, through the time
 * scale.
 */
#include "levels/prototypes/TiltOnboardingCanvas.h"

#include "core/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"

namespace nl {

NL_COMPONENT(TiltOnboardingCanvas);

void TiltOnboardingCanvas::describe(Describe<TiltOnboardingCanvas>&) {}

void TiltOnboardingCanvas::onFirstFrame() {
    GameManager* gm = GameManager::ins.get();
    bool done = gm && gm->TutorialCompletedWrapper.completed;
    if (!GameManager::restarted && !done) return;
    Log::info("Restarted");
    object().setActive(false);
    if (gm)
        gm->UnFreezeWholeGame();
    else
        engine().time().setTimeScale(1);
}

}  // namespace nl
