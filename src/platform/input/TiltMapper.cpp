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

namespace nl {

Vec3 TiltMapper::fromDeviceMotion(Vec3 a, int screenAngleDegrees) {
    // Browsers report the push that holds the phone up; the reading says where down is.
    Vec3 d = a / -9.81f;
    // The screen's axes are the device's turned by the angle: its right is the device's right
    // turned counter-clockwise, its up the device's up turned the same way.
    switch (((screenAngleDegrees % 360) + 360) % 360) {
        case 90:
            return {-d.y, d.x, d.z};
        case 180:
            return {-d.x, -d.y, d.z};
        case 270:
            return {d.y, -d.x, d.z};
        default:
            return d;
    }
}

}  // namespace nl
