/*
 * Turns the size into a single box for Box2D, turned by the frame's angle; a size set or written
 * directly also changes the digest.
 */
#include "platform/physics/BoxCollider.h"

#include <cmath>

#include "platform/core/TypeRegistry.h"
#include "platform/physics/ShapeFrame.h"
#include "platform/physics/ShapeList.h"

namespace nl {

NL_COMPONENT(BoxCollider);

void BoxCollider::describe(Describe<BoxCollider>& d) {
    d.inherit<Collider>();
    d.field("size", &BoxCollider::size_);
}

void BoxCollider::setSize(Vec2 size) {
    size_ = size;
    geometryChanged();
}

void BoxCollider::buildShapes(const ShapeFrame& frame, ShapeList& out) const {
    // Half extents are made positive, so a mirrored object still gets a box: width 2 at scale -3
    // gives 3.
    Vec2 half{std::fabs(size_.x * frame.scale.x) * 0.5f, std::fabs(size_.y * frame.scale.y) * 0.5f};
    out.addBox(frame.map(offset()), half, std::atan2(frame.sine, frame.cosine));
}

std::uint64_t BoxCollider::geometryDigest() const {
    return digest(digest(1, size_.x), size_.y);
}

}  // namespace nl
