#pragma once
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <span>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Vec2.h"

namespace nl {

// The Box2D shapes a collider is made of, in its body's frame. Shapes that Box2D cannot take
// (too small, degenerate, too many corners for one polygon) are refused with a note of why, so
// that a broken collider is reported instead of crashing the simulation.
class ShapeList {
public:
    using Shape = std::variant<b2PolygonShape, b2CircleShape, b2EdgeShape>;

    void addCircle(Vec2 center, float radius);
    // A rectangle of the given half sizes about `center`, turned by `radians`.
    void addBox(Vec2 center, Vec2 halfSize, float radians);
    // A convex polygon of at most eight corners, in either winding.
    void addConvex(std::span<const Vec2> corners);
    void addEdge(Vec2 a, Vec2 b);
    void refuse(std::string why) { problem_ = std::move(why); }

    const std::vector<Shape>& shapes() const { return shapes_; }
    const std::string& problem() const { return problem_; }

private:
    std::vector<Shape> shapes_;
    std::string problem_;
};

const b2Shape& asB2Shape(const ShapeList::Shape& shape);

}  // namespace nl
