/*
 * Builds Box2D shapes from plain points and sizes, checking each before Box2D sees it. A refused
 * shape is left out and its reason stored, while shapes added earlier stay in the list; a later
 * reason replaces an earlier one. Comparisons are made against Box2D's linear slop, so the limits
 * follow its own tolerance.
 */
#include "platform/physics/ShapeList.h"

#include <cmath>

#include "platform/physics/Box2dMath.h"

namespace nl {

namespace {
// Box2D welds corners closer than half its linear slop; a shape must stay clear of that.
constexpr float kMinLength = 2.0f * b2_linearSlop;

// Twice the signed area; the caller takes the absolute value, so both windings pass.
float doubleArea(std::span<const b2Vec2> p) {
    float a = 0;
    for (std::size_t i = 0; i < p.size(); ++i)
        a += b2Cross(p[i], p[(i + 1) % p.size()]);
    return a;
}
}  // namespace

void ShapeList::addCircle(Vec2 center, float radius) {
    // The negated comparison also refuses a radius that is not a number, which a plain "radius <=
    // slop" would let through.
    if (!(radius > b2_linearSlop) || !std::isfinite(center.x) || !std::isfinite(center.y)) {
        refuse("a circle needs a radius above " + std::to_string(b2_linearSlop));
        return;
    }
    b2CircleShape s;
    s.m_p = physics::toB2(center);
    s.m_radius = radius;
    shapes_.emplace_back(s);
}

// Box2D's own box keeps its corners and centre exact, where a polygon of the same corners would
// have its centre worked out (and a different first corner).
void ShapeList::addBox(Vec2 center, Vec2 halfSize, float radians) {
    // One sum tests all three values, since an infinite or undefined term makes the sum
    // non-finite. The limit applies to half sizes, hence the doubled figure in the message.
    if (!(halfSize.x > b2_linearSlop && halfSize.y > b2_linearSlop) ||
        !std::isfinite(center.x + center.y + radians)) {
        refuse("a box needs a width and height above " + std::to_string(2 * b2_linearSlop));
        return;
    }
    b2PolygonShape s;
    s.SetAsBox(halfSize.x, halfSize.y, physics::toB2(center), radians);
    shapes_.emplace_back(s);
}

void ShapeList::addConvex(std::span<const Vec2> corners) {
    b2Vec2 p[b2_maxPolygonVertices];
    int n = 0;
    for (Vec2 c : corners) {
        // The count is checked before the write, so p never overflows. It counts kept corners, not
        // those skipped below.
        if (n == b2_maxPolygonVertices || !std::isfinite(c.x) || !std::isfinite(c.y)) {
            refuse("a polygon piece has more than eight corners or a corner that is not a number");
            return;
        }
        b2Vec2 v = physics::toB2(c);
        // Measured from the last kept corner, so a run of tiny steps is thinned out rather than
        // dropped whole.
        if (n > 0 && b2Distance(v, p[n - 1]) < kMinLength) continue;
        p[n++] = v;
    }
    // The outline is closed, so its last corner may also lie too near the first.
    if (n > 1 && b2Distance(p[0], p[n - 1]) < kMinLength) --n;
    // Box2D's Set needs at least three distinct corners that are not all on one line.
    if (n < 3 ||
        std::fabs(doubleArea({p, static_cast<std::size_t>(n)})) < kMinLength * kMinLength) {
        refuse("a polygon is too small or has no area");
        return;
    }
    b2PolygonShape s;
    s.Set(p, n);
    shapes_.emplace_back(s);
}

void ShapeList::addEdge(Vec2 a, Vec2 b) {
    b2Vec2 va = physics::toB2(a), vb = physics::toB2(b);
    // A short or non-finite edge is skipped without recording a problem, unlike the other shapes.
    if (!std::isfinite(va.x + va.y + vb.x + vb.y) || b2Distance(va, vb) < kMinLength) return;
    b2EdgeShape s;
    s.SetTwoSided(va, vb);
    shapes_.emplace_back(s);
}

// The reference points into the variant passed in, so it must not outlive that element or be kept
// while the list grows.
const b2Shape& asB2Shape(const ShapeList::Shape& shape) {
    return std::visit([](const auto& s) -> const b2Shape& { return s; }, shape);
}

}  // namespace nl
