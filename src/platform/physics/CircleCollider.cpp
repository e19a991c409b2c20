/*
 * Gives Box2D one circle at the mapped offset, with the radius scaled by a single factor so that
 * it stays round.
 */
#include "platform/physics/CircleCollider.h"

#include "platform/core/TypeRegistry.h"
#include "platform/physics/ShapeFrame.h"
#include "platform/physics/ShapeList.h"

namespace nl {

NL_COMPONENT(CircleCollider);

void CircleCollider::describe(Describe<CircleCollider>& d) {
    d.inherit<Collider>();
    d.field("radius", &CircleCollider::radius_);
}

void CircleCollider::setRadius(float radius) {
    radius_ = radius;
    geometryChanged();
}

void CircleCollider::buildShapes(const ShapeFrame& frame, ShapeList& out) const {
    out.addCircle(frame.map(offset()), radius_ * frame.radiusScale());
}

std::uint64_t CircleCollider::geometryDigest() const {
    // The seed differs from the box's 1 and the capsule's 3, keeping the kinds' digests apart.
    return digest(2, radius_);
}

}  // namespace nl
