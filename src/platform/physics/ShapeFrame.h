#pragma once
#include <algorithm>
#include <cmath>

#include "platform/core/Vec2.h"

namespace nl {

// Maps points from a collider's own frame (scaled by its object's scale) into the frame of the
// body its shapes are fixed to.
struct ShapeFrame {
    Vec2 origin;       // the collider object's origin in the body frame
    float cosine = 1;  // the collider object's rotation relative to the body
    float sine = 0;
    Vec2 scale{1, 1};  // the collider object's world scale

    // A point given in the collider object's local units.
    Vec2 map(Vec2 local) const { return mapScaled({local.x * scale.x, local.y * scale.y}); }
    // A point already scaled to world size, still in the collider object's axes.
    Vec2 mapScaled(Vec2 q) const {
        return {origin.x + cosine * q.x - sine * q.y, origin.y + sine * q.x + cosine * q.y};
    }
    float radiusScale() const { return std::max(std::fabs(scale.x), std::fabs(scale.y)); }
};

}  // namespace nl
