/*
 * Turns a list of points into separate Box2D segments, each joining a point to the next, and folds
 * the same points into a digest of the shape. Replacing the points reports a geometry change.
 */
#include "platform/physics/EdgeCollider.h"

#include "platform/core/TypeRegistry.h"
#include "platform/physics/ShapeFrame.h"
#include "platform/physics/ShapeList.h"

namespace nl {

NL_COMPONENT(EdgeCollider);

void EdgeCollider::describe(Describe<EdgeCollider>& d) {
    d.inherit<Collider>();
    d.field("points", &EdgeCollider::points_);
}

void EdgeCollider::setPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    geometryChanged();
}

// Box2D's chains collide from one side only; separate two-sided segments behave as players
// expect a line to.
void EdgeCollider::buildShapes(const ShapeFrame& frame, ShapeList& out) const {
    // Starting at 1 makes three points give two segments, and an empty or one-point list none,
    // which ends in the refusal below.
    for (std::size_t i = 1; i < points_.size(); ++i)
        out.addEdge(frame.map(offset() + points_[i - 1]), frame.map(offset() + points_[i]));
    if (out.shapes().empty()) out.refuse("an edge needs two points at least a little apart");
}

std::uint64_t EdgeCollider::geometryDigest() const {
    std::uint64_t h = digest(5, static_cast<float>(points_.size()));
    for (Vec2 p : points_)
        h = digest(digest(h, p.x), p.y);
    return h;
}

}  // namespace nl
