#pragma once
#include <vector>

#include "platform/physics/Collider.h"

namespace nl {

// A polygon through `points` (in order, either winding, about the offset). It may be concave: an
// outline Box2D cannot take whole is cut into convex pieces. An outline that crosses itself is
// refused, with a warning.
class PolygonCollider : public Collider {
public:
    static void describe(Describe<PolygonCollider>& d);
    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> points);

protected:
    void buildShapes(const ShapeFrame& frame, ShapeList& out) const override;
    std::uint64_t geometryDigest() const override;

private:
    std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace nl
