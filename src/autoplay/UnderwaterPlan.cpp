#include "autoplay/UnderwaterPlan.h"

#include <cmath>
#include <optional>
#include <vector>

#include "actors/Player.h"
#include "autoplay/GalleryPickup.h"
#include "autoplay/PilotHand.h"
#include "autoplay/ScenePlans.h"
#include "levels/pressure/UnderwaterLevelManager.h"
#include "levels/pressure/Underwater_BalloonHappy.h"
#include "levels/pressure/Underwater_GoldStar.h"
#include "platform/core/Engine.h"
#include "platform/physics/Body.h"

namespace nl {

NL_SCENE_PLAN(UnderwaterPlan, UnderwaterLevelManager);

namespace {
constexpr float kOutOnTheRight = 9.5f;    // x: past the last balloon and column
constexpr float kBesideTheChild = 4.5f;   // x from the child: clear of its bed and its balloons
constexpr float kOverTheChild = -36.25f;  // above them, below the stars that hang
constexpr float kWaitForTheStar = 5.5f;   // x: carrying from the right, well clear of the star
// The piece lies out on the right beyond the last balloon. Fetched before the middle balloon is
// given, the way back along the floor would take the last one instead, and carrying that one past
// the middle one's string drags both along.
constexpr int kPieceAfter = 2;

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

SceneObject* UnderwaterPlan::loopOf(Underwater_BalloonHappy& b) {
    Transform* t = b.transform().parent() ? b.transform().parent()->find("GrabPoint") : nullptr;
    return t ? &t->object() : nullptr;
}

// The balloons not yet given to the child, each with its loop.
std::vector<Underwater_BalloonHappy*> UnderwaterPlan::freeBalloons() {
    std::vector<Underwater_BalloonHappy*> out;
    for (auto* b : Engine::current()->findComponents<Underwater_BalloonHappy>())
        if (!b->touchedDreamer && !b->object().isDestroyed() && loopOf(*b)) out.push_back(b);
    return out;
}

Underwater_BalloonHappy* UnderwaterPlan::nextFreeBalloon() {
    Underwater_BalloonHappy* best = nullptr;
    for (auto* b : freeBalloons())
        if (!best || b->transform().position().x < best->transform().position().x) best = b;
    return best;
}

// The star on the right swims up and down across the balloon's way. A balloon that sets off at rest
// beside it, at a quick pace along the floor, passes under its path while the star is up at the
// top, and is past it before the star comes down again, if the hand leaves as the star starts to
// rise from its lowest.
bool UnderwaterPlan::starClear() {
    SceneObject* star = Engine::current()->find("Stars/SwimRight");
    auto* swim = star ? star->getComponent<Underwater_GoldStar>() : nullptr;
    if (!swim || !swim->isMoving) return true;
    Vec3 offset = star->transform().position() - swim->startPos;
    Vec3 along = star->transform().right();
    float fromLowest = offset.x * along.x + offset.y * along.y + swim->range;
    return swim->speed > 0 && fromLowest <= 0.6f;
}

// At rest at the wait, with the balloon floating straight above the hand rather than swinging on
// toward the star from the way in.
bool UnderwaterPlan::waitingWithTheBalloon(Vec2 here) {
    if (std::abs(here.x - kWaitForTheStar) > 0.3f ||
        Player::ins->playerRb->velocity().length() > 0.8f)
        return false;
    Underwater_BalloonHappy* carried = nullptr;
    float nearest = 0;
    for (auto* b : freeBalloons()) {
        float d = (loopOf(*b)->transform().position().xy() - here).length();
        if (!carried || d < nearest) carried = b, nearest = d;
    }
    return carried && std::abs(carried->transform().position().x - here.x) < 0.6f;
}

Vec2 UnderwaterPlan::nextWaypoint(Vec2 here) {
    UnderwaterLevelManager& water = *UnderwaterLevelManager::instance;
    Vec2 child = water.dreamer->transform().position().xy();
    if (water.balloonOnPlayer) {
        if (carryingFrom_ == 0) carryingFrom_ = here.x < child.x ? -1.0f : 1.0f;
        // Under way past the star, the balloon's lift is left to pull the hand up a little: going
        // straight down first would slow it under the star.
        float offTheRoute = setOff_ ? 1.5f : 0.6f;
        if (std::abs(here.y - kFloorRoute) > offTheRoute && std::abs(here.x - child.x) > 2)
            return {here.x, kFloorRoute};
        if (carryingFrom_ > 0 && !setOff_) {
            if (!waitingWithTheBalloon(here) || !starClear()) return {kWaitForTheStar, kFloorRoute};
            setOff_ = true;
        }
        return {child.x - carryingFrom_ * 2.5f, kFloorRoute};  // on past the child
    }
    carryingFrom_ = 0;
    setOff_ = false;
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
    if (piece && !water.balloonOnPlayer && water.balloonsOnDreamer >= kPieceAfter)
        if (std::optional<Vec2> way = towardThePiece(here, *piece)) {
            hand.steer(*way, 0);
            return;
        }
    hand.steer(nextWaypoint(here), 0.05f);
}

}  // namespace nl
