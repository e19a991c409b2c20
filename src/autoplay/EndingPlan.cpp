#include "autoplay/EndingPlan.h"

#include "autoplay/GalleryPickup.h"
#include "autoplay/PilotHand.h"
#include "autoplay/ScenePlans.h"
#include "core/EndingSceneLevelManager.h"
#include "core/GameManager.h"
#include "platform/core/Engine.h"

namespace nl {

NL_SCENE_PLAN(EndingPlan, EndingSceneLevelManager);

namespace {
constexpr int kWatch = 600;  // frames of credits before going home
constexpr int kGlance = 90;  // frames a hasty player looks before going home
constexpr float kTitleReach = 0.5f;

Vec2 at(SceneObject& o) {
    return o.transform().position().xy();
}
}  // namespace

void EndingPlan::frame(PilotHand& hand) {
    ++frames_;
    Engine& engine = hand.engine();
    SceneObject* thanks = engine.find("ThankyouCanvas");
    if (!hasty_) {
        GameManager* gm = GameManager::ins.get();
        // Only where the finished house's window can bring the pilot back (not in an ending
        // started on its own).
        hasty_ = gm && !gm->CreditsViewedWrapper.viewed &&
                 gm->GetVignetteHouseLockState("House1_GoodBad") >= 2;
    }
    if (*hasty_) {
        hand.lieFlat();
        if (frames_ >= kGlance && (frames_ - kGlance) % PilotHand::kTapRetry == 0)
            hand.tap("EndingCanvas/Home");
        return;
    }
    if (thanks && thanks->activeInScene()) {
        thanked_ = true;
        hand.lieFlat();
        if (frames_ % PilotHand::kTapRetry == 0) hand.tap("ThankyouCanvas/Panel/Home");
        return;
    }
    if (PilotHand::freePlayer()) {
        SceneObject* title = engine.find("Title");
        if (title && !titleTouched_) {
            titleTouched_ = hand.steer(at(*title), kTitleReach);
            return;
        }
        if (GalleryPickup::fetch(hand)) return;
        if (SceneObject* end = engine.find("EndPoint")) {
            hand.steer(at(*end), 0);
            return;
        }
    }
    hand.lieFlat();
    if (frames_ >= kWatch && (frames_ - kWatch) % PilotHand::kTapRetry == 0)
        hand.tap("EndingCanvas/Home");
}

}  // namespace nl
