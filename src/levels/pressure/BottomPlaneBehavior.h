#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"
#include "tilt/PhoneAccelerationMode.h"

namespace nl {

class Body;
class HealthyCycleLevelManager;

// The plank the player holds up: tilting the phone (or the horizontal keys) turns it, and turning
// it past 60 degrees either way loses the level.
class BottomPlaneBehavior : public Behaviour {
public:
    Ref<HealthyCycleLevelManager> LevelManager;
    float TorqueMultiplier = 1;
    PhoneAccelerationMode phoneAccelerationMode = PhoneAccelerationMode::Linear;
    Ref<Body> rb;
    Ref<HealthyCycleLevelManager> lm;

    static void describe(Describe<BottomPlaneBehavior>& d);

    void onFirstFrame() override;
    void onFrame() override;
    void onPhysicsStep() override;

    // For the level's animations: the plank falls free.
    void BottomPlaneFallDown();

    // The tilt steering value for x under the plank's response curve.
    float TiltResponse() const;
    // z of the rotation quaternion: sin of half the turn, so 0.5 is a turn of 60 degrees.
    static bool TurnedTooFar(float quaternionZ) {
        return quaternionZ > 0.5f || quaternionZ <= -0.5f;
    }
};

}  // namespace nl
