#pragma once
#include <span>
#include <vector>

#include "platform/core/Vec2.h"

namespace nl {

// Cuts a simple polygon (convex or not, either winding) into convex pieces of at most
// `maxCorners` corners: a convex outline small enough stays whole, anything else is cut into
// triangles by ear clipping. Returns no pieces for an outline that is not a simple polygon.
class PolygonPieces {
public:
    static std::vector<std::vector<Vec2>> split(std::span<const Vec2> outline, int maxCorners);
    static bool isConvex(std::span<const Vec2> outline);
    static float signedArea(std::span<const Vec2> outline);
};

}  // namespace nl
