/*
 * Builds a capsule as a rectangle capped by two circles, or as one circle when it is too short for
 * that. Either setter asks for a rebuild, and the digest covers the same two fields.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/TypeRegistry.h"
#include "platform/physics/ShapeFrame.h"
#include "platform/physics/ShapeList.h"

namespace nl {

NL_COMPONENT(CapsuleCollider);

void CapsuleCollider::describe(Describe<CapsuleCollider>& d) {
    d.inherit<Collider>();
    d.field("size", &CapsuleCollider::size_);
    d.field("direction", &CapsuleCollider::direction_);
}

void CapsuleCollider::setSize(Vec2 size) {
    size_ = size;
    geometryChanged();
}

void CapsuleCollider::setDirection(CapsuleDirection direction) {
    direction_ = direction;
    geometryChanged();
}

// Box2D has no capsule: it is built of a box and two circles, in the object's scaled frame.
void CapsuleCollider::buildShapes(const ShapeFrame& frame, ShapeList& out) const {
    bool vertical = direction_ == CapsuleDirection::Vertical;
    float w = std::fabs(size_.x * frame.scale.x), h = std::fabs(size_.y * frame.scale.y);
    // The offset is scaled here, which is why the points below go through mapScaled.
    Vec2 c{offset().x * frame.scale.x, offset().y * frame.scale.y};
    float across = vertical ? w : h, along = vertical ? h : w;
    // The ends take r off each half: 0.5 by 1 upright gives r 0.25 and half 0.25, so 1 high in
    // all.
    float r = across * 0.5f, half = along * 0.5f - r;
    if (half <= 1e-4f) {
        out.addCircle(frame.mapScaled(c), std::max(w, h) * 0.5f);
        return;
    }
    Vec2 axis = vertical ? Vec2{0, half} : Vec2{half, 0};
    Vec2 side = vertical ? Vec2{r, 0} : Vec2{0, r};
    // Listed in order round the rectangle, each corner next to its neighbours.
    Vec2 corners[] = {frame.mapScaled(c - axis - side), frame.mapScaled(c - axis + side),
                      frame.mapScaled(c + axis + side), frame.mapScaled(c + axis - side)};
    out.addConvex(corners);
    out.addCircle(frame.mapScaled(c - axis), r);
    out.addCircle(frame.mapScaled(c + axis), r);
}

std::uint64_t CapsuleCollider::geometryDigest() const {
    return digest(digest(digest(3, size_.x), size_.y), static_cast<float>(direction_));
}

}  // namespace nl
