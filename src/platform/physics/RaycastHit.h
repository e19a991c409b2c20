#pragma once
#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"
#include "platform/physics/Collider.h"

namespace nl {

class Body;
class SceneObject;

// The first collider a ray met; empty (false) when it met none. Safe to keep: the collider reads
// as empty once it is destroyed.
struct RaycastHit {
    Ref<Collider> collider;
    Vec2 point;
    Vec2 normal;         // of the surface that was met, pointing back along the ray's side
    float distance = 0;  // from the ray's origin
    float fraction = 0;  // of the ray's length; 0 for an unbounded ray

    explicit operator bool() const { return static_cast<bool>(collider); }
    SceneObject* object() const { return collider ? &collider->object() : nullptr; }
    Body* body() const { return collider ? collider->attachedBody() : nullptr; }
};

}  // namespace nl
