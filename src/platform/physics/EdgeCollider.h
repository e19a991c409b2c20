#pragma once
#include <vector>

#include "platform/physics/Collider.h"

namespace nl {

// A chain of line segments through `points` (about the offset), solid from both sides. It has no
// area, so it adds no mass.
class EdgeCollider : public Collider {
public:
    static void describe(Describe<EdgeCollider>& d);
    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> points);

protected:
    void buildShapes(const ShapeFrame& frame, ShapeList& out) const override;
    std::uint64_t geometryDigest() const override;

private:
    std::vector<Vec2> points_{{-0.5f, 0}, {0.5f, 0}};
};

}  // namespace nl
