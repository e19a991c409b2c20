#pragma once
#include "platform/physics/CapsuleDirection.h"
#include "platform/physics/Collider.h"

namespace nl {

// A capsule `size` wide and high about the offset: a rectangle with half-circle ends along
// `direction`. One no longer than it is wide is a circle.
class CapsuleCollider : public Collider {
public:
    static void describe(Describe<CapsuleCollider>& d);
    Vec2 size() const { return size_; }
    void setSize(Vec2 size);
    CapsuleDirection direction() const { return direction_; }
    void setDirection(CapsuleDirection direction);

protected:
    void buildShapes(const ShapeFrame& frame, ShapeList& out) const override;
    std::uint64_t geometryDigest() const override;

private:
    Vec2 size_{0.5f, 1};
    CapsuleDirection direction_ = CapsuleDirection::Vertical;
};

}  // namespace nl
