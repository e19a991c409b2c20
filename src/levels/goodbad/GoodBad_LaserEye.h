#pragma once
#include <cstdint>
#include <span>

#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"
#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"
#include "platform/physics/RaycastHit.h"

namespace nl {

class LineRenderer;

// An eye of the laser level that shoots a straight beam at the player. Direct eyes fire along a
// fixed axis on a timed cycle, Follow eyes lock onto a player who comes near and fire once after a
// warning, Rotate eyes are scenery turned by their animation. Child 0 turns to the player, child 1
// marks where the beam starts; an optional child 2 glows while a Follow eye takes aim.
class GoodBad_LaserEye : public Behaviour {
public:
    enum class LaserEyeType : std::int32_t { Direct = 0, Rotate = 1, Follow = 2 };
    enum class DirectDirection : std::int32_t { Left = 0, Right = 1, Up = 2, Down = 3 };

    LaserEyeType laserEyeType = LaserEyeType::Direct;
    DirectDirection directDirection = DirectDirection::Left;
    float LaserDuration = 2;
    float LaserDelay = 2;
    bool RandomStartTime = false;
    float AggroRange = 4;
    float CatchingPlayerTimer = 1;

    Ref<LineRenderer> lineRenderer;
    Ref<SceneObject> Player;
    Vec2 LaserStartPos;
    Vec2 Direction;
    RaycastHit hit;
    Ref<SceneObject> WallHit;
    Vec2 Heading;
    float Distance = 0;
    Vec3 infinitePoint;
    bool LaserWorking = false;
    bool LaserOn = false;
    bool Catching = false;

    static void describe(Describe<GoodBad_LaserEye>& d);

    void onFirstFrame() override;
    void onPhysicsStep() override;
    // The level is won: the eye closes for good, its beam and warning put out.
    void Close();

private:
    void CheckTypes();
    void DirectLaserEyeBehavior();
    void RotateLaserEyeBehavior();
    void FollowLaserEyeBehavior();
    void UpdateDirection();
    void GetDirectionToPlayer();
    void PresetForLineRenderer();
    void DirectLaserSettingOnStart();
    void CheckLaserHitPlayer();
    void ShowBeam(bool shown);

    bool closed_ = false;
    void ShowWarning(bool shown);
    Vec2 PlayerPos() const;
    RaycastHit Cast(Vec2 direction) const;

    Routine LaserStartRandomTime();
    Routine SwitchingLaserOn(float sec);
    Routine SwitchingLaserOff(float sec);
    Routine CatchingPlayer(float sec, Vec2 direction);
    Routine SwitchOffPermanently(float sec);
};

std::span<const char* const> enumNames(GoodBad_LaserEye::LaserEyeType);
std::span<const char* const> enumNames(GoodBad_LaserEye::DirectDirection);

}  // namespace nl
