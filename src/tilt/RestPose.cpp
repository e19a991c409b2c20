#include "tilt/RestPose.h"

#include <algorithm>
#include <cmath>

namespace nl {

namespace {
// Past this share of gravity on the screen's normal the screen faces the ground (turned more than
// 30 degrees past upright), and the phone is turned over before levelling.
constexpr float kFacingTheGround = 0.5f;

// The shortest turn taking the unit vector `from` to the unit vector `to`; they are never
// opposite here.
Quat shortestTurn(Vec3 from, Vec3 to) {
    Vec3 axis = Vec3::cross(from, to);
    return Quat{axis.x, axis.y, axis.z, 1.0f + Vec3::dot(from, to)}.normalized();
}
}  // namespace

Quat RestPose::Levelling(Vec3 gravity) {
    Vec3 g = gravity.normalized();
    if (g.z <= kFacingTheGround) return shortestTurn(g, Flat());
    const Quat overTheShortAxis{1, 0, 0, 0};
    return shortestTurn(overTheShortAxis.rotate(g), Flat()) * overTheShortAxis;
}

float RestPose::PitchDegrees(Vec3 gravity) {
    Vec3 g = gravity.normalized();
    return std::clamp(std::asin(std::clamp(-g.y, -1.0f, 1.0f)) * Quat::kRadToDeg, 0.0f, 90.0f);
}

}  // namespace nl
