#include "platform/input/TiltMapper.h"

#include <cmath>

#include "platform/core/Quat.h"

namespace nl {

namespace {
constexpr float kStandardGravity = 9.80665f;
}

Vec3 TiltMapper::fromAngles(float rollDegrees, float pitchDegrees) {
    float r = rollDegrees * Quat::kDegToRad;
    float p = pitchDegrees * Quat::kDegToRad;
    // Gravity in the phone's frame: rolling right moves it toward +x, raising the top toward -y.
    return {std::sin(r) * std::cos(p), -std::sin(p), -std::cos(r) * std::cos(p)};
}

Vec3 TiltMapper::fromControllerAccelerometer(Vec3 a) {
    // The controller reports the push that holds it up; the phone reports where down is. Its face
    // is the phone's screen, and "away from the player" is up the screen.
    return Vec3{-a.x, a.z, -a.y} / kStandardGravity;
}

}  // namespace nl
