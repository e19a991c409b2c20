/*
 * Sends the player out of the level on touch: the ending loads only when exitsToCredits is set,
 * the credits are unviewed and the house's lock state is at least 2; otherwise the player goes to
 * the vignette.
 */
#include "core/WindowToVignetteTrigger.h"

#include "core/GameManager.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider.h"

namespace nl {

NL_COMPONENT(WindowToVignetteTrigger);

void WindowToVignetteTrigger::describe(Describe<WindowToVignetteTrigger>& d) {
    NL_FIELD(d, exitsToCredits);
}

void WindowToVignetteTrigger::onTriggerEnter(Collider& other) {
    if (other.object().tag() != "Player") return;
    GameManager* gm = GameManager::ins.get();
    if (!gm) return;
    if (exitsToCredits && !gm->CreditsViewedWrapper.viewed &&
        gm->GetVignetteHouseLockState("House1_GoodBad") >= 2)
        gm->LoadLevel("EndingScene");
    else
        gm->GoToVignette();
}

}  // namespace nl
