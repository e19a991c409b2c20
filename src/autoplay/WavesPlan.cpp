/*
 * Picks one target afresh each frame and passes it to the pilot hand; the plan stores nothing
 * between frames. frame() tries its goals in order and stops at the first that has something to
 * steer for, so the books get their turn only once the shield and the gallery piece make no claim.
 * huntBooks() reads the player without a check, so its caller must have made sure there is one.
 */
#include "autoplay/WavesPlan.h"

#include <algorithm>
#include <cmath>

#include "actors/Player.h"
#include "autoplay/GalleryPickup.h"
#include "autoplay/PilotHand.h"
#include "autoplay/ScenePlans.h"
#include "levels/pressure/PressureLevelManager.h"
#include "levels/pressure/PressureLevelRotateAround.h"
#include "platform/core/Engine.h"
#include "platform/core/Quat.h"
#include "platform/physics/Body.h"

namespace nl {

NL_SCENE_PLAN(WavesPlan, PressureLevelManager);

namespace {
constexpr float kShieldReach = 0.05f;
constexpr float kApproach = 4.0f;
}  // namespace

SceneObject* WavesPlan::nextBook(Vec2 here) {
    SceneObject* best = nullptr;
    float bestScore = 1e9f;
    for (SceneObject* book : Engine::current()->findAllWithTag("Enemy_Pressure")) {
        if (!book->activeInScene() || book->isDestroyed()) continue;
        auto* rotate = book->getComponent<PressureLevelRotateAround>();
        Vec2 at = book->transform().position().xy();
        float score = Vec2::distance(at, here);
        // Taking off 100 ranks attackers before circling books: one 3 units from its centre scores
        // -97 and beats a circling book 1 unit from the player.
        if (rotate && rotate->isAttacking && rotate->Center)
            score = Vec2::distance(at, rotate->Center->transform().position().xy()) - 100;
        if (score < bestScore) {
            bestScore = score;
            best = book;
        }
    }
    return best;
}

Vec2 WavesPlan::meetingPoint(SceneObject& book, Vec2 here) {
    Vec2 at = book.transform().position().xy();
    auto* rotate = book.getComponent<PressureLevelRotateAround>();
    // Only a circling book gets a lead; otherwise its present place is the target.
    if (!rotate || rotate->isAttacking || !rotate->enabled() || !rotate->Center) return at;
    Vec2 c = rotate->Center->transform().position().xy();
    // Travel time at cruising pace plus a tenth of a second, capped at one second: 4.5 units away
    // gives 4.5 / 9 + 0.1 = 0.6 seconds of turning.
    float ahead = std::min(Vec2::distance(at, here) / kCruise + 0.1f, 1.0f) *
                  PressureLevelRotateAround::kDegreesPerSecond * Quat::kDegToRad;
    if (rotate->rotateDirection == PressureLevelRotateAround::RotateDirection::back) ahead = -ahead;
    Vec2 r = at - c;
    return c + Vec2{r.x * std::cos(ahead) - r.y * std::sin(ahead),
                    r.x * std::sin(ahead) + r.y * std::cos(ahead)};
}

void WavesPlan::frame(PilotHand& hand) {
    Player* player = Player::ins.get();
    if (!player || !player->playerRb || !player->playerRb->simulated()) return hand.lieFlat();
    if (SceneObject* shield = hand.engine().find("ShieldPickUp")) {
        hand.steer(shield->transform().position().xy(), kShieldReach);
        return;
    }
    if (GalleryPickup::fetch(hand)) return;
    huntBooks(hand);
}

bool WavesPlan::huntBooks(PilotHand& hand) {
    Vec2 here = Player::ins->transform().position().xy();
    SceneObject* book = nextBook(here);
    if (!book) {
        hand.lieFlat();
        return false;
    }
    hand.steer(meetingPoint(*book, here), 0, kCruise, kApproach);
    return true;
}

}  // namespace nl
