/*
 * Watches the game manager's tutorial flag each frame, shows the banner when it turns true and
 * hides it after showSeconds.
 */
#include "map/TutorialCompleteBanner.h"

#include "core/GameManager.h"
#include "platform/core/TypeRegistry.h"

namespace nl {

NL_COMPONENT(TutorialCompleteBanner);

void TutorialCompleteBanner::describe(Describe<TutorialCompleteBanner>& d) {
    NL_FIELDS(d, Banner, showSeconds);
}

bool TutorialCompleteBanner::TutorialCompleted() {
    GameManager* gm = GameManager::ins.get();
    return gm && gm->TutorialCompletedWrapper.completed;
}

void TutorialCompleteBanner::onFirstFrame() {
    // Remembers the state at the start of the visit; if it is already true, onFrame() stays idle
    // throughout.
    doneBefore_ = TutorialCompleted();
    if (Banner) Banner->setActive(false);
}

void TutorialCompleteBanner::onFrame() {
    if (doneBefore_ || shown_ || !TutorialCompleted()) return;
    // Stays true after the banner hides, so it shows once per visit.
    shown_ = true;
    if (Banner) Banner->setActive(true);
    callLater(showSeconds, [this] {
        if (Banner) Banner->setActive(false);
    });
}

}  // namespace nl
