/*
 * Sends a player who touches the trigger either to the ending scene or back through GoToVignette.
 * The choice is made afresh at each entry from the game manager's progress, so one window can lead
 * to different places as the game goes on.
 */
#include "core/WindowToVignetteTrigger.h"

#include "core/GameManager.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider.h"

namespace nl {

NL_COMPONENT(WindowToVignetteTrigger);

void WindowToVignetteTrigger::describe(Describe<WindowToVignetteTrigger>& d) {
    NL_FIELDS(d, exitsToCredits, endingPiece);
}

void WindowToVignetteTrigger::onTriggerEnter(Collider& other) {
    if (other.object().tag() != "Player") return;
    GameManager* gm = GameManager::ins.get();
    if (!gm) return;
    if (LeadsToTheEnding())
        gm->LoadLevel("EndingScene");
    else
        gm->GoToVignette();
}

bool WindowToVignetteTrigger::LeadsToTheEnding() const {
    return exitsToCredits && EndingAwaits(endingPiece);
}

bool WindowToVignetteTrigger::EndingAwaits(const GalleryCollectible& endingPiece) {
    GameManager* gm = GameManager::ins.get();
    if (!gm || gm->GetVignetteHouseLockState("House1_GoodBad") < 2) return false;
    // An empty piece does not count as missing, so a window with none set goes by the credits
    // alone. With a piece set, having viewed the credits is not enough until it is collected.
    bool pieceMissing = !endingPiece.empty() && !endingPiece.IsCollected();
    return !gm->CreditsViewedWrapper.viewed || pieceMissing;
}

}  // namespace nl
