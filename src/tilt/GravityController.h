#pragma once
#include <span>

#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

// Steers the world's gravity by tilt: every physics step the steering value, shaped by the gravity
// type and scaled by the strength, becomes the gravity of the whole physics world.
class GravityController : public Behaviour {
public:
    enum class GravityType { basic = 0, bounds = 1, exponentialQuad = 2, cubic = 3 };

    GravityType gravityType = GravityType::basic;
    float GravityStrength = 30;
    bool tiltGravityIsOn = true;

    static void describe(Describe<GravityController>& d);
    void onPhysicsStep() override;

    void SetGravityStrength(float str) { GravityStrength = str; }
    float GetGravityStrength() const { return GravityStrength; }
    void EnableTiltGravity() { tiltGravityIsOn = true; }
    void DisableTiltGravity() { tiltGravityIsOn = false; }

    // The shaping of one axis, public for tests.
    static float Bounds(float tilt);
    static float Cubic(float x) { return x * x * x * 3.0f; }
};

inline std::span<const char* const> enumNames(GravityController::GravityType) {
    static constexpr const char* names[] = {"basic", "bounds", "exponentialQuad", "cubic"};
    return names;
}

}  // namespace nl
