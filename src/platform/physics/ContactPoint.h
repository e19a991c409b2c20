#pragma once
#include "platform/core/Vec2.h"

namespace nl {

// One point where two colliders touch, in world units.
struct ContactPoint {
    Vec2 point;
    Vec2 normal;              // from the other collider towards the one receiving the report
    float separation = 0;     // negative while they overlap
    float normalImpulse = 0;  // what the step pushed them apart with
    float tangentImpulse = 0;
};

}  // namespace nl
