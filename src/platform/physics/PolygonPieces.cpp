/*
 * Cuts a polygon outline into convex pieces. The outline first loses its repeated corners and is
 * rejected if it crosses itself or has no area; a convex one within the corner limit is returned
 * whole. Anything else is turned counter-clockwise, which the ear test relies on, and loses one
 * triangle at a time until three corners are left.
 */
#include "platform/physics/PolygonPieces.h"

#include <algorithm>
#include <cmath>

namespace nl {

namespace {
// Twice the signed area of the triangle o, a, b: positive when it runs counter-clockwise. For
// (0,0), (1,0), (0,1) it is 1.
float cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Holds only for a counter-clockwise triangle. A point on an edge counts as inside, so a corner
// touching a candidate ear blocks it.
bool inTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

// Drops repeated corners (and a closing corner equal to the first).
std::vector<Vec2> cleaned(std::span<const Vec2> outline) {
    std::vector<Vec2> out;
    for (Vec2 p : outline)
        if (out.empty() || Vec2::distance(out.back(), p) > 1e-6f) out.push_back(p);
    if (out.size() > 1 && Vec2::distance(out.front(), out.back()) <= 1e-6f) out.pop_back();
    return out;
}

// Each segment's ends must lie strictly on opposite sides of the other. Segments that merely touch
// or lie on one line give a zero and do not count as crossing.
bool segmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    float d1 = cross(c, d, a), d2 = cross(c, d, b), d3 = cross(a, b, c), d4 = cross(a, b, d);
    return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0)) && d1 != 0 && d2 != 0 && d3 != 0 &&
           d4 != 0;
}

// No two edges that do not share a corner may cross.
bool isSimple(const std::vector<Vec2>& p) {
    std::size_t n = p.size();
    // Edge i runs from corner i to i + 1, so starting at i + 2 skips the neighbour that shares a
    // corner. With four corners only the pairs 0-2 and 1-3 are tested.
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 2; j < n; ++j) {
            // The last edge ends at corner 0, where the first one starts.
            if (i == 0 && j == n - 1) continue;
            if (segmentsCross(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n])) return false;
        }
    return std::fabs(PolygonPieces::signedArea(p)) > 1e-9f;
}

bool isEar(const std::vector<Vec2>& p, const std::vector<int>& idx, std::size_t i) {
    std::size_t n = idx.size();
    Vec2 a = p[idx[(i + n - 1) % n]], b = p[idx[i]], c = p[idx[(i + 1) % n]];
    // A flat or inward corner is no ear; this reads correctly only for counter-clockwise corners.
    if (cross(a, b, c) <= 1e-9f) return false;
    for (std::size_t j = 0; j < n; ++j) {
        if (j == i || j == (i + 1) % n || j == (i + n - 1) % n) continue;
        if (inTriangle(p[idx[j]], a, b, c)) return false;
    }
    return true;
}
}  // namespace

// Sums the cross products of neighbouring corners; positive for counter-clockwise outlines, 1 for
// a unit square in that order.
float PolygonPieces::signedArea(std::span<const Vec2> p) {
    float a = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        Vec2 u = p[i], v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return a * 0.5f;
}

bool PolygonPieces::isConvex(std::span<const Vec2> p) {
    if (p.size() < 3) return false;
    float sign = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        float c = cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]);
        // Corners on a straight run have no turn direction and do not decide anything.
        if (std::fabs(c) < 1e-9f) continue;
        if (sign == 0) sign = c;
        // Turning one way throughout is also true of a five-pointed star drawn in one stroke, so
        // split checks isSimple before relying on this.
        if ((c > 0) != (sign > 0)) return false;
    }
    return sign != 0;
}

std::vector<std::vector<Vec2>> PolygonPieces::split(std::span<const Vec2> outline, int maxCorners) {
    std::vector<Vec2> p = cleaned(outline);
    if (p.size() < 3 || !isSimple(p)) return {};
    if (isConvex(p) && static_cast<int>(p.size()) <= maxCorners) return {p};
    if (signedArea(p) < 0) std::reverse(p.begin(), p.end());
    // Holds the corners not yet cut off, as indices into p, so p itself stays unchanged while ears
    // are removed.
    std::vector<int> idx(p.size());
    for (std::size_t i = 0; i < idx.size(); ++i)
        idx[i] = static_cast<int>(i);
    std::vector<std::vector<Vec2>> pieces;
    // Each pass cuts one corner, so n corners give n - 2 triangles. A convex outline of ten
    // corners with a limit of eight also comes here and leaves as eight triangles.
    while (idx.size() > 3) {
        std::size_t n = idx.size(), ear = n;
        for (std::size_t i = 0; i < n && ear == n; ++i)
            if (isEar(p, idx, i)) ear = i;
        if (ear == n) return {};  // crossing edges: not a simple polygon
        pieces.push_back({p[idx[(ear + n - 1) % n]], p[idx[ear]], p[idx[(ear + 1) % n]]});
        idx.erase(idx.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    pieces.push_back({p[idx[0]], p[idx[1]], p[idx[2]]});
    return pieces;
}

}  // namespace nl
