#pragma once
#include <box2d/b2_body.h>
#include <box2d/b2_math.h>

#include <cmath>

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
