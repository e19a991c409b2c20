/*
 * Switches a laser beam on and off and tests each physics step whether it meets the player. The
 * first frame fixes the beam's origin, then each step runs the behaviour of the eye's type before
 * the hit test. Timing lives in routines that set LaserOn, the flag the hit test obeys, while
 * LaserWorking and Catching keep later steps from starting the same routines twice.
 */
#include "levels/goodbad/GoodBad_LaserEye.h"

#include <cmath>

#include "actors/Player.h"
#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "levels/goodbad/GoodBad_LaserEyeLevelManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/LineRenderer.h"

namespace nl {

NL_COMPONENT(GoodBad_LaserEye);

namespace {
// A player just landed from a glide is out of the beams' reach for a moment.
bool beamCanHurt(const SceneObject& met) {
    // An object without a Player component has nothing to ask and counts as one that can be hurt.
    const auto* player = met.getComponent<nl::Player>();
    return !player || player->CanBeHurt();
}
}  // namespace

// The names stand in the order of the enum's values, 0 to 2; a new type needs its name at the
// matching place.
std::span<const char* const> enumNames(GoodBad_LaserEye::LaserEyeType) {
    static constexpr const char* kNames[] = {"Direct", "Rotate", "Follow"};
    return kNames;
}

std::span<const char* const> enumNames(GoodBad_LaserEye::DirectDirection) {
    static constexpr const char* kNames[] = {"Left", "Right", "Up", "Down"};
    return kNames;
}

void GoodBad_LaserEye::describe(Describe<GoodBad_LaserEye>& d) {
    NL_FIELDS(d, laserEyeType, directDirection, LaserDuration, LaserDelay, RandomStartTime,
              AggroRange, CatchingPlayerTimer);
}

void GoodBad_LaserEye::onFirstFrame() {
    Player = engine().findWithTag("Player");
    lineRenderer = getComponent<LineRenderer>();
    // Comes before the Direct setup, which casts its ray from the origin and needs the line to
    // have two points.
    PresetForLineRenderer();
    DirectLaserSettingOnStart();
}

void GoodBad_LaserEye::PresetForLineRenderer() {
    // Read only here, so the beam keeps starting from this point even if child 1 moves later.
    if (Transform* origin = transform().child(1)) LaserStartPos = origin->position().xy();
    if (LineRenderer* line = lineRenderer.get()) {
        if (line->positionCount() < 2) line->setPositionCount(2);
        line->setPosition(0, {LaserStartPos.x, LaserStartPos.y, 0});
        line->useWorldSpace = true;
    }
    ShowBeam(false);
    ShowWarning(false);
}

void GoodBad_LaserEye::UpdateDirection() {
    switch (directDirection) {
        case DirectDirection::Left:
            Direction = {-1, 0};
            break;
        case DirectDirection::Right:
            Direction = {1, 0};
            break;
        case DirectDirection::Up:
            Direction = {0, 1};
            break;
        case DirectDirection::Down:
            Direction = {0, -1};
            break;
    }
}

// A Direct beam is drawn to the wall it points at, level with the wall's origin; it never moves.
void GoodBad_LaserEye::DirectLaserSettingOnStart() {
    if (laserEyeType != LaserEyeType::Direct) return;
    UpdateDirection();
    hit = Cast(Direction);
    if (!hit) {
        Log::error("No Walls To Collide!!!");
        return;
    }
    WallHit = hit.object();
    Vec3 wall = WallHit->transform().position();
    bool horizontal =
        directDirection == DirectDirection::Left || directDirection == DirectDirection::Right;
    // Only the coordinate along the beam comes from the wall: a Left beam from (0, 2) to a wall at
    // (-5, 7) ends at (-5, 2).
    Vec3 end = horizontal ? Vec3{wall.x, LaserStartPos.y, 0} : Vec3{LaserStartPos.x, wall.y, 0};
    if (LineRenderer* line = lineRenderer.get()) line->setPosition(1, end);
}

void GoodBad_LaserEye::onPhysicsStep() {
    if (closed_) return;
    CheckTypes();
    CheckLaserHitPlayer();
}

void GoodBad_LaserEye::CheckTypes() {
    switch (laserEyeType) {
        case LaserEyeType::Direct:
            DirectLaserEyeBehavior();
            break;
        case LaserEyeType::Rotate:
            RotateLaserEyeBehavior();
            break;
        case LaserEyeType::Follow:
            FollowLaserEyeBehavior();
            break;
    }
}

// Nothing in the on and off cycle clears LaserWorking, so the cycle is started on the first step
// alone and then keeps itself going.
void GoodBad_LaserEye::DirectLaserEyeBehavior() {
    if (!LaserWorking) {
        LaserWorking = true;
        if (RandomStartTime)
            start(LaserStartRandomTime());
        else
            start(SwitchingLaserOn(LaserDuration));
    }
    SceneObject* met = hit.object();
    if (met && met->tag() == "Player" && LaserOn && beamCanHurt(*met)) {
        if (GameManager* gm = GameManager::ins.get()) gm->Pause();
        GoodBad_LaserEyeLevelManager::Lose();
    }
}

// Starts no routine, so nothing here turns LaserOn on and the hit test that follows has no beam to
// check.
void GoodBad_LaserEye::RotateLaserEyeBehavior() {
    LaserWorking = true;
}

void GoodBad_LaserEye::FollowLaserEyeBehavior() {
    if (!Player) Player = engine().findWithTag("Player");
    if (!Player) return;
    Distance = Vec2::distance(LaserStartPos, PlayerPos());
    // One catch at a time: SwitchOffPermanently clears both flags and so lets the next one begin.
    // A player exactly at AggroRange is still out of reach.
    if (!(Distance < AggroRange) || LaserOn || Catching) return;
    Catching = true;
    GetDirectionToPlayer();
    hit = Cast(Direction);
    // The beam's end when no wall is found, 10 units along the aim: from (1, 2) straight up it is
    // (1, 12).
    infinitePoint = Vec3{LaserStartPos.x, LaserStartPos.y, 0} +
                    Vec3{Direction.x, Direction.y, 0}.normalized() * 10.0f;
    // The direction is handed over as it is now, so the shot goes where the player stood at the
    // lock, and moving aside during the wait avoids it.
    start(CatchingPlayer(CatchingPlayerTimer, Direction));
    // The eye looks at the player once per catch: the turn is the player's warning.
    if (Transform* look = transform().child(0)) {
        // Points from the player to the eye, so a player straight to the left gives 0 degrees and
        // one straight below gives 90. The factor turns radians into degrees.
        Vec2 away = transform().position().xy() - PlayerPos();
        look->setRotation(Quat::fromZ(std::atan2(away.y, away.x) * 57.29578f));
    }
    ShowWarning(true);
}

void GoodBad_LaserEye::GetDirectionToPlayer() {
    Heading = PlayerPos() - LaserStartPos;
    Distance = Heading.length();
    Direction = Distance > 0 ? Heading / Distance : Vec2{};
}

// The ray decides, not the drawn line: the beam kills along its whole axis up to the first
// collider.
void GoodBad_LaserEye::CheckLaserHitPlayer() {
    if (!LaserOn) return;
    // Cast anew, since the stored hit dates from an earlier moment. A Follow eye's Direction is
    // still the locked one, because it is not recomputed until the catch is over.
    RaycastHit now = Cast(Direction);
    SceneObject* met = now.object();
    if (!met || met->tag() != "Player" || !beamCanHurt(*met)) return;
    GoodBad_LaserEyeLevelManager::Lose();
    if (AudioManager* audio = AudioManager::instance.get()) audio->Play("laser");
}

Routine GoodBad_LaserEye::LaserStartRandomTime() {
    // A random wait of up to two seconds, so that eyes with this flag need not fire in step.
    co_await seconds(engine().random().range(0.0f, 2.0f));
    start(SwitchingLaserOn(LaserDuration));
}

// This routine and SwitchingLaserOff start each other without end: with both times at 2, the beam
// is on for 2 seconds and off for 2. The on time is passed along, the off time is read from
// LaserDelay on each round.
Routine GoodBad_LaserEye::SwitchingLaserOn(float sec) {
    LaserOn = true;
    ShowBeam(true);
    co_await seconds(sec);
    start(SwitchingLaserOff(sec));
}

Routine GoodBad_LaserEye::SwitchingLaserOff(float sec) {
    LaserOn = false;
    ShowBeam(false);
    co_await seconds(LaserDelay);
    start(SwitchingLaserOn(sec));
}

Routine GoodBad_LaserEye::CatchingPlayer(float sec, Vec2 direction) {
    Log::info("Catching");
    co_await seconds(sec);
    // Looked up again after the wait, as what stands in the way may have changed. If the player is
    // the first thing met, there is no wall point to draw to and the far end is used.
    RaycastHit locked = Cast(direction);
    SceneObject* met = locked.object();
    Vec3 end =
        met && met->tag() != "Player" ? Vec3{locked.point.x, locked.point.y, 0} : infinitePoint;
    if (LineRenderer* line = lineRenderer.get()) line->setPosition(1, end);
    LaserOn = true;
    ShowWarning(false);
    ShowBeam(true);
    // The beam lasts as long as the aiming did: with the default timer, one second of warning and
    // one of fire.
    start(SwitchOffPermanently(sec));
}

// Ends this shot only: with the flags cleared, a player in range is caught again on a later step.
Routine GoodBad_LaserEye::SwitchOffPermanently(float sec) {
    co_await seconds(sec);
    LaserOn = false;
    ShowBeam(false);
    LaserWorking = false;
    Catching = false;
}

// Both halves are needed: closed_ keeps the physics step from starting new routines, and stopping
// the waiting ones keeps them from lighting the beam again.
void GoodBad_LaserEye::Close() {
    closed_ = true;
    stopAllRoutines();
    LaserOn = false;
    LaserWorking = false;
    Catching = false;
    ShowBeam(false);
    ShowWarning(false);
}

void GoodBad_LaserEye::ShowBeam(bool shown) {
    if (LineRenderer* line = lineRenderer.get()) line->setVisible(shown);
}

void GoodBad_LaserEye::ShowWarning(bool shown) {
    // Child 2 is left untouched on the other types, whatever it is there.
    if (laserEyeType != LaserEyeType::Follow) return;
    if (Transform* glow = transform().child(2)) glow->object().setActive(shown);
}

Vec2 GoodBad_LaserEye::PlayerPos() const {
    return Player ? Player->transform().position().xy() : Vec2{};
}

RaycastHit GoodBad_LaserEye::Cast(Vec2 direction) const {
    PhysicsWorld* world = engine().system<PhysicsWorld>();
    // Without a physics world the result is an empty hit, which callers treat as having met
    // nothing.
    return world ? world->raycast(LaserStartPos, direction) : RaycastHit{};
}

}  // namespace nl
