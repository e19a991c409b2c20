#include "autoplay/UnderwaterPlan.h"

#include <cmath>

#include "actors/Player.h"
#include "autoplay/GalleryPickup.h"
#include "autoplay/PilotHand.h"
#include "levels/pressure/UnderwaterLevelManager.h"
#include "levels/pressure/Underwater_BalloonHappy.h"
#include "levels/pressure/Underwater_GoldStar.h"
#include "platform/core/Engine.h"
#include "platform/physics/Body.h"

namespace nl {

GameObject* UnderwaterPlan::loopOf(Underwater_BalloonHappy& b) {
    Transform* t = b.transform().parent() ? b.transform().parent()->find("GrabPoint") : nullptr;
    return t ? &t->object() : nullptr;
}

Underwater_BalloonHappy* UnderwaterPlan::nextFreeBalloon() {
    Underwater_BalloonHappy* best = nullptr;
    for (auto* b : Engine::current()->findObjectsOfType<Underwater_BalloonHappy>()) {
        if (b->touchedDreamer || b->object().isDestroyed() || !loopOf(*b)) continue;
        if (!best || b->transform().position().x < best->transform().position().x) best = b;
    }
    return best;
}

// The star on the right swims up and down across the balloon's way; the way is clear for about a
// second while it is low, on its way down.
bool UnderwaterPlan::starClear() {
    GameObject* star = Engine::current()->find("Stars/SwimRight");
    auto* swim = star ? star->getComponent<Underwater_GoldStar>() : nullptr;
    return !swim || !swim->isMoving || (swim->speed < 0 && star->transform().position().y < -37.3f);
}

Vec2 UnderwaterPlan::nextWaypoint(Vec2 here) {
    UnderwaterLevelManager& water = *UnderwaterLevelManager::instance;
    Vec2 child = water.dreamer->transform().position().xy();
    if (water.balloonOnPlayer) {
        if (carryingFrom_ == 0) carryingFrom_ = here.x < child.x ? -1.0f : 1.0f;
        if (std::abs(here.y - kFloorRoute) > 0.6f && std::abs(here.x - child.x) > 2)
            return {here.x, kFloorRoute};
        if (carryingFrom_ > 0 && here.x > 3.9f && !starClear()) return {4.3f, kFloorRoute};
        return {child.x - carryingFrom_ * 2.5f, kFloorRoute};  // on past the child
    }
    carryingFrom_ = 0;
    Underwater_BalloonHappy* b = nextFreeBalloon();
    if (!b) return here;
    Vec2 loop = loopOf(*b)->transform().position().xy();
    float side = here.x < loop.x ? -1.0f : 1.0f;
    if (std::abs(here.x - loop.x) > 1.0f)
        return {loop.x + side * 0.9f, here.y > kFloorRoute + 0.6f ? here.y - 1.5f : kFloorRoute};
    return loop;
}

void UnderwaterPlan::frame(PilotHand& hand) {
    Player* player = Player::ins.get();
    if (!player || !player->playerRb || !player->playerRb->simulated() ||
        !UnderwaterLevelManager::instance || !UnderwaterLevelManager::instance->dreamer)
        return hand.lieFlat();
    if (!UnderwaterLevelManager::instance->balloonOnPlayer && GalleryPickup::fetch(hand)) return;
    hand.steer(nextWaypoint(player->transform().position().xy()), 0.05f);
}

}  // namespace nl
