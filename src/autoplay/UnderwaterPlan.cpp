#include "autoplay/UnderwaterPlan.h"

#include <cmath>
#include <optional>

#include "actors/Player.h"
#include "autoplay/GalleryPickup.h"
#include "autoplay/PilotHand.h"
#include "levels/pressure/UnderwaterLevelManager.h"
#include "levels/pressure/Underwater_BalloonHappy.h"
#include "levels/pressure/Underwater_GoldStar.h"
#include "platform/core/Engine.h"
#include "platform/physics/Body.h"

namespace nl {

namespace {
constexpr float kOutOnTheRight = 9.5f;    // x: past the last balloon and column
constexpr float kBesideTheChild = 4.5f;   // x from the child: clear of its bed and its balloons
constexpr float kOverTheChild = -36.25f;  // above them, below the stars that hang

// The way to the gallery piece from low in the room (after a balloon): up over the child's bed
// and balloons, along under the hanging stars, then straight up to it, where nothing hangs. None
// from higher up: the stars hang in the way.
std::optional<Vec2> towardThePiece(Vec2 here, Vec2 piece) {
    if (std::abs(here.x - piece.x) <= 0.6f) return piece;
    if (here.y > kOverTheChild + 1.0f) return std::nullopt;
    if (here.y < kOverTheChild - 0.3f)
        return Vec2{here.x + (piece.x > here.x ? 1.5f : -1.5f), kOverTheChild};
    return Vec2{piece.x, kOverTheChild};
}
}  // namespace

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
    // Out on the right, where the gallery piece lies, nothing hangs below: straight down first.
    if (here.x > kOutOnTheRight && here.y > kFloorRoute + 0.6f) return {here.x, kFloorRoute};
    Underwater_BalloonHappy* b = nextFreeBalloon();
    if (!b) return here;
    Vec2 loop = loopOf(*b)->transform().position().xy();
    float side = here.x < loop.x ? -1.0f : 1.0f;
    // The balloons given to the child float tied at its sides, and the bed stands on the floor:
    // from low beside the child, the way to a balloon goes up over them until clear of them.
    if (std::abs(here.x - child.x) >= kBesideTheChild)
        overTheChild_ = false;
    else if (here.y < kFloorRoute + 1.0f)
        overTheChild_ = true;
    if (overTheChild_ && std::abs(here.x - loop.x) > 1.0f)
        return {here.x - side * 1.5f, kOverTheChild};
    if (std::abs(here.x - loop.x) > 1.0f)
        return {loop.x + side * 0.9f, here.y > kFloorRoute + 0.6f ? here.y - 1.5f : kFloorRoute};
    return loop;
}

void UnderwaterPlan::frame(PilotHand& hand) {
    Player* player = Player::ins.get();
    if (!player || !player->playerRb || !player->playerRb->simulated() ||
        !UnderwaterLevelManager::instance || !UnderwaterLevelManager::instance->dreamer)
        return hand.lieFlat();
    Vec2 here = player->transform().position().xy();
    std::optional<Vec2> piece = GalleryPickup::left(hand.engine(), here);
    UnderwaterLevelManager& water = *UnderwaterLevelManager::instance;
    if (piece && !water.balloonOnPlayer && water.balloonsOnDreamer > 0)
        if (std::optional<Vec2> way = towardThePiece(here, *piece)) {
            hand.steer(*way, 0);
            return;
        }
    hand.steer(nextWaypoint(here), 0.05f);
}

}  // namespace nl
