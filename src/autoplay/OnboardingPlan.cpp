/*
 * Reads the lesson's stage from the scene each frame instead of remembering it: an open panel is
 * tapped first, otherwise the player is steered to its current goal.
 */
#include "autoplay/OnboardingPlan.h"

#include "actors/Player.h"
#include "autoplay/PilotHand.h"
#include "autoplay/ScenePlans.h"
#include "levels/prototypes/OnBoarding_playerBehavior.h"
#include "levels/prototypes/Onboarding_LevelManager.h"
#include "platform/core/Engine.h"
#include "platform/physics/Body.h"

namespace nl {

NL_SCENE_PLAN(OnboardingPlan, Onboarding_LevelManager);

void OnboardingPlan::frame(PilotHand& hand) {
    ++frames_;
    Engine& engine = hand.engine();
    // Both panels come before the player check, so they are tapped even while the player's body is
    // not simulated.
    if (engine.find("OnboardingWinCanvas/Panel/Box/GoOn")) {
        hand.lieFlat();
        hand.tap("OnboardingWinCanvas/Panel/Box/GoOn");
        return;
    }
    if (engine.find("TiltOnboardingCanvas/Panel/Start")) {
        hand.lieFlat();
        hand.tap("TiltOnboardingCanvas/Panel/Start");
        return;
    }
    Player* player = Player::ins.get();
    if (!player || !player->playerRb || !player->playerRb->simulated()) return hand.lieFlat();
    auto* lesson = player->getComponent<OnBoarding_playerBehavior>();
    // The shield is asked for every frame, so losing it sends the player back to the pickup.
    SceneObject* goal = engine.find(lesson && lesson->Shielded ? "Chaser" : "ShieldPickUp");
    if (!goal) return hand.lieFlat();
    hand.steer(goal->transform().position().xy(), 0);
}

}  // namespace nl
