#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "platform/core/Vec2.h"
#include "platform/physics/ContactPoint.h"

namespace nl {

class Body;
class Collider;
class ContactTracker;
class SceneObject;

// What a collision hook learns about the contact: the other side, and where and how hard the two
// touch. The points and the relative velocity are worked out when first asked for during the
// hook (most hooks never ask, and a pile of boxes has thousands of contacts); a copy kept after
// the hook holds what was asked for by then and nothing more. Keep Refs, not these pointers.
struct Collision {
    static constexpr int kMaxPoints = 8;

    Collider* other = nullptr;  // the other collider
    SceneObject* otherObject = nullptr;
    Body* otherBody = nullptr;        // null when the other collider has no body (scenery)
    Collider* ownCollider = nullptr;  // the collider of the receiving side

    // Where they touch; none in exit reports.
    std::span<const ContactPoint> contacts() const;
    int contactCount() const { return static_cast<int>(contacts().size()); }
    // The normal of the first point, from the other collider towards this one; zero without one.
    Vec2 normal() const;
    // The other's velocity minus ours at the first point; in an enter report, as they met.
    Vec2 relativeVelocity() const;

private:
    friend class ContactTracker;
    void settle() const;

    const ContactTracker* tracker_ = nullptr;
    std::uint64_t report_ = 0;  // the report it was made for
    std::uint32_t pair_ = 0;
    std::uint32_t generation_ = 0;
    bool enter_ = false;
    mutable bool settled_ = false;
    mutable int pointCount_ = 0;
    mutable Vec2 relativeVelocity_;
    mutable std::array<ContactPoint, kMaxPoints> points_{};
};

}  // namespace nl
