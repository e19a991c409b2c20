#include "autoplay/BedroomPlan.h"

#include "actors/Player.h"
#include "autoplay/PilotHand.h"
#include "autoplay/ScenePlans.h"
#include "map/BedroomLevelManager.h"
#include "platform/core/Engine.h"
#include "platform/physics/Body.h"

namespace nl {

// The base of both bedrooms' managers, so that any house's bedroom is played.
NL_SCENE_PLAN(BedroomPlan, BedroomLevelManager);

namespace {
constexpr int kSettle = 30;  // frames before the star is tapped
constexpr float kDoorReach = 0.2f;
}  // namespace

void BedroomPlan::frame(PilotHand& hand) {
    ++frames_;
    Engine& engine = hand.engine();
    Player* player = Player::ins.get();
    if (!player) {
        hand.lieFlat();
        if (frames_ >= kSettle && (!starTapped_ || frames_ % PilotHand::kTapRetry == 0))
            starTapped_ = hand.tap("BedroomCanvas/StarButton") || starTapped_;
        return;
    }
    if (!player->playerRb || !player->playerRb->simulated()) return hand.lieFlat();
    SceneObject* goal = engine.find("UnhappyDreamer/DreamDoor");
    if (!goal) goal = engine.find("OpenWindow");
    if (!goal) return hand.lieFlat();
    hand.steer(goal->transform().position().xy(), kDoorReach);
}

}  // namespace nl
