#pragma once
#include <box2d/b2_body.h>
#include <box2d/b2_math.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Quat.h"
#include "platform/core/Vec2.h"
#include "platform/physics/BodyType.h"

namespace nl::physics {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;
constexpr float kRadToDeg = 180.0f / 3.14159265358979f;

inline b2Vec2 toB2(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 fromB2(const b2Vec2& v) {
    return {v.x, v.y};
}
// The difference of two angles in radians, brought into [-pi, pi].
inline float angleDifference(float a, float b) {
    return std::remainder(a - b, 2.0f * 3.14159265358979f);
}

// The rotation about z whose cosine and sine Box2D already keeps, by the half-angle formulas
// (Box2D's angle is unbounded; the quaternion's sign does not matter to a rotation).
inline Quat quatOf(const b2Rot& r) {
    float w = std::sqrt(std::max(0.0f, (1 + r.c) * 0.5f));
    if (w < 1e-4f) return {0, 0, 1, 0};
    return {0, 0, r.s / (2 * w), w};
}

inline b2BodyType toB2(BodyType t) {
    switch (t) {
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Static:
            return b2_staticBody;
        default:
            return b2_dynamicBody;
    }
}

}  // namespace nl::physics
