/*
 * Turns an outline of corner points into convex Box2D shapes. Each point is shifted by the
 * collider's offset, mapped through the frame into the body's axes, and the mapped outline is cut
 * into pieces that go one by one to the shape list. Changing the points calls geometryChanged, and
 * the digest is chained over the corner count and the coordinates in order.
 */
#include "platform/physics/PolygonCollider.h"

#include <box2d/b2_settings.h>

#include "platform/core/TypeRegistry.h"
#include "platform/physics/PolygonPieces.h"
#include "platform/physics/ShapeFrame.h"
#include "platform/physics/ShapeList.h"

namespace nl {

NL_COMPONENT(PolygonCollider);

void PolygonCollider::describe(Describe<PolygonCollider>& d) {
    d.inherit<Collider>();
    d.field("points", &PolygonCollider::points_);
}

void PolygonCollider::setPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    geometryChanged();
}

void PolygonCollider::buildShapes(const ShapeFrame& frame, ShapeList& out) const {
    std::vector<Vec2> mapped;
    mapped.reserve(points_.size());
    for (Vec2 p : points_)
        mapped.push_back(frame.map(offset() + p));
    // Cutting comes after mapping, so a scale that mirrors the outline merely flips its winding,
    // which split accepts.
    auto pieces = PolygonPieces::split(mapped, b2_maxPolygonVertices);
    if (pieces.empty()) {
        out.refuse(
            "a polygon needs at least three corners and an outline that does not cross "
            "itself");
        return;
    }
    for (const auto& piece : pieces)
        out.addConvex(piece);
}

std::uint64_t PolygonCollider::geometryDigest() const {
    std::uint64_t h = digest(4, static_cast<float>(points_.size()));
    for (Vec2 p : points_)
        h = digest(digest(h, p.x), p.y);
    return h;
}

}  // namespace nl
