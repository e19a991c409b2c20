#include "autoplay/LaserPlan.h"

#include <cmath>
#include <optional>
#include <string>

#include "actors/Player.h"
#include "autoplay/GalleryPickup.h"
#include "autoplay/PilotHand.h"
#include "autoplay/ScenePlans.h"
#include "camera/FollowPlayer.h"
#include "levels/goodbad/GoodBad_LaserEye.h"
#include "levels/goodbad/GoodBad_LaserEyeLevelManager.h"
#include "platform/core/Engine.h"

namespace nl {

NL_SCENE_PLAN(LaserPlan, GoodBad_LaserEyeLevelManager);

namespace {
using Kind = LaserPlan::Step::Kind;
constexpr float kFlyReach = 0.3f, kCrossedReach = 0.35f, kHoldReach = 0.1f, kPieceReach = 0.05f;
constexpr float kPieceNear = 1.0f;  // a gallery piece this close to its step's spot is the one

// Each crossing starts from where the last step ended, waits there for the beam to go off, then
// flies over its line.
constexpr LaserPlan::Step kRoute[] = {
    {Kind::Fly, {-9.6f, -2.6f}},
    {Kind::Cross, {-9.6f, 0.5f}, "EyeLeft"},
    {Kind::Cross, {-9.6f, 3.2f}, "EyeRight"},
    {Kind::Collect, {}, "Sock"},
    {Kind::Gallery, {-8.5f, 4.6f}},
    {Kind::Fly, {-6, 4.3f}},
    {Kind::Fly, {1.6f, 4.3f}},
    {Kind::Cross, {4.6f, 4.3f}, "EyeDown"},
    {Kind::Collect, {}, "Shirt"},
    {Kind::Fly, {8.5f, 3.6f}},
    {Kind::Cross, {8.5f, 0.5f}, "EyeRight"},
    {Kind::Fly, {4.4f, 0.5f}},
    {Kind::Cross, {1.5f, 0.5f}, "EyeDown"},
    {Kind::Fly, {1.2f, -0.4f}},
    {Kind::Cross, {0.8f, -3.3f}, "EyeLeft"},
    {Kind::Collect, {}, "Pants"},
    {Kind::Fly, {0.4f, -2.7f}},
    {Kind::Cross, {1.4f, 0.5f}, "EyeLeft"},
    {Kind::Cross, {4.6f, 0.5f}, "EyeDown"},
    {Kind::Fly, {9.6f, 0.5f}},
    {Kind::Door},
};
constexpr float kOffTheLine = 1.0f;  // a beam misses the player's round body by this much

// A watching eye that has taken aim at the player fires along that line a second later: the
// player gets off it, sideways, on the side it is on (or toward where it is going).
std::optional<Vec2> dodge(Engine& engine, Vec2 here, Vec2 goingTo) {
    for (GoodBad_LaserEye* eye : engine.findComponents<GoodBad_LaserEye>()) {
        if (eye->laserEyeType != GoodBad_LaserEye::LaserEyeType::Follow || !eye->Catching) continue;
        Vec2 d = eye->Direction, rel = here - eye->LaserStartPos;
        float along = Vec2::dot(rel, d);
        Vec2 across{-d.y, d.x};
        float off = Vec2::dot(rel, across);
        if (along <= 0 || std::fabs(off) >= kOffTheLine) continue;
        float side = std::fabs(off) > 0.05f ? off : Vec2::dot(goingTo - here, across);
        return eye->LaserStartPos + d * along + across * (side < 0 ? -1.5f : 1.5f) * kOffTheLine;
    }
    return std::nullopt;
}

}  // namespace

std::span<const LaserPlan::Step> LaserPlan::route() {
    return kRoute;
}

void LaserPlan::frame(PilotHand& hand) {
    Player* player = PilotHand::freePlayer();
    if (!player) return hand.lieFlat();
    Engine& engine = hand.engine();
    if (!engine.find("BadDreamStuff")) {  // a good dream yet: the child sleeps
        auto* child = engine.findComponent<FollowPlayer>();
        if (child && !child->follow) return (void)hand.steer(child->transform().position().xy(), 0);
        return hand.lieFlat();
    }
    if (step_ >= route().size()) return hand.lieFlat();
    const Step& s = route()[step_];
    Vec2 here = player->transform().position().xy();
    if (std::optional<Vec2> away = dodge(engine, here, s.kind == Kind::Fly ? s.to : holdAt_)) {
        hand.steer(*away, 0);
        return;
    }
    if (play(s, hand)) next();
}

void LaserPlan::next() {
    const Step& done = route()[step_];
    bool flewTo = done.kind == Kind::Fly || done.kind == Kind::Cross;
    holdAt_ = flewTo ? done.to : Player::ins->transform().position().xy();
    ++step_;
    arrived_ = beamSeenOn_ = false;
}

bool LaserPlan::play(const Step& s, PilotHand& hand) {
    Engine& engine = hand.engine();
    switch (s.kind) {
        case Kind::Fly:
            return hand.steer(s.to, kFlyReach);
        case Kind::Cross:
            if (!waitForAnOffTime(s, hand)) return false;
            return hand.steer(s.to, kCrossedReach);
        case Kind::Collect: {
            SceneObject* piece = engine.find("BadDreamStuff/Collectibles/" + std::string(s.name));
            if (!piece || !piece->activeFlag()) return true;  // collected, on an earlier try too
            hand.steer(piece->transform().position().xy(), kPieceReach);
            return false;
        }
        case Kind::Gallery: {
            std::optional<Vec2> piece = GalleryPickup::left(engine, s.to);
            if (!piece || Vec2::distance(*piece, s.to) > kPieceNear) return true;
            hand.steer(*piece, 0);
            return false;
        }
        case Kind::Door:
            if (SceneObject* door = engine.find("BadDreamStuff/Door"))
                hand.steer(door->transform().position().xy(), kPieceReach);
            return false;  // the door's opening wins the level and stops the world
    }
    return false;
}

// Holds at the crossing's start until the beam has been on and gone off: a fresh off time.
bool LaserPlan::waitForAnOffTime(const Step& s, PilotHand& hand) {
    if (arrived_) return true;
    SceneObject* o = hand.engine().find("BadDreamStuff/" + std::string(s.name));
    auto* eye = o ? o->getComponent<GoodBad_LaserEye>() : nullptr;
    hand.steer(holdAt_, kHoldReach);
    if (!eye) return false;
    if (eye->LaserOn) beamSeenOn_ = true;
    arrived_ = beamSeenOn_ && !eye->LaserOn;
    return arrived_;
}

}  // namespace nl
