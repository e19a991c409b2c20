#include "platform/render/QuadCoverage.h"

#include <array>
#include <cmath>

#include "platform/render/RenderPass.h"

namespace nl {

namespace {

struct ClipPoint {
    float x, y, w;
};

// At most the four corners plus one for each of the five planes clipped against.
using ClipPolygon = std::array<ClipPoint, 9>;

// Keeps the part of the polygon where a*x + b*y + c*w + d >= 0 (Sutherland and Hodgman).
int clipAgainst(const ClipPolygon& in, int n, ClipPolygon& out, float a, float b, float c,
                float d = 0) {
    auto side = [&](const ClipPoint& p) { return a * p.x + b * p.y + c * p.w + d; };
    int kept = 0;
    for (int i = 0; i < n; ++i) {
        const ClipPoint& p = in[static_cast<std::size_t>(i)];
        const ClipPoint& q = in[static_cast<std::size_t>((i + 1) % n)];
        float sp = side(p), sq = side(q);
        if (sp >= 0) out[static_cast<std::size_t>(kept++)] = p;
        if ((sp >= 0) != (sq >= 0)) {
            float t = sp / (sp - sq);
            out[static_cast<std::size_t>(kept++)] = {p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t,
                                                     p.w + (q.w - p.w) * t};
        }
    }
    return kept;
}

}  // namespace

double QuadCoverage::pixels(const QuadVertex* corners, const Mat4& vp, int width, int height) {
    ClipPolygon a{}, b{};
    for (std::size_t i = 0; i < 4; ++i) {
        const QuadVertex& v = corners[i];
        a[i] = {vp.at(0, 0) * v.x + vp.at(0, 1) * v.y + vp.at(0, 2) * v.z + vp.at(0, 3),
                vp.at(1, 0) * v.x + vp.at(1, 1) * v.y + vp.at(1, 2) * v.z + vp.at(1, 3),
                vp.at(3, 0) * v.x + vp.at(3, 1) * v.y + vp.at(3, 2) * v.z + vp.at(3, 3)};
    }
    // In front of the eye, then inside the four edges of the view: -w <= x, y <= w.
    int n = clipAgainst(a, 4, b, 0, 0, 1, -1e-6f);
    n = clipAgainst(b, n, a, 1, 0, 1);
    n = clipAgainst(a, n, b, -1, 0, 1);
    n = clipAgainst(b, n, a, 0, 1, 1);
    n = clipAgainst(a, n, b, 0, -1, 1);
    if (n < 3) return 0;
    double twiceArea = 0;  // the shoelace formula, in normalised device coordinates
    for (int i = 0; i < n; ++i) {
        const ClipPoint& p = b[static_cast<std::size_t>(i)];
        const ClipPoint& q = b[static_cast<std::size_t>((i + 1) % n)];
        twiceArea += double(p.x / p.w) * double(q.y / q.w) - double(q.x / q.w) * double(p.y / p.w);
    }
    // The device square is 2 x 2: a quarter of its area is the viewport's share.
    return std::abs(twiceArea) / 8 * double(width) * double(height);
}

bool QuadCoverage::outside(const QuadVertex* corners, const Mat4& vp) {
    int left = 0, right = 0, below = 0, above = 0, behind = 0;
    for (int i = 0; i < 4; ++i) {
        const QuadVertex& v = corners[i];
        float x = vp.at(0, 0) * v.x + vp.at(0, 1) * v.y + vp.at(0, 2) * v.z + vp.at(0, 3);
        float y = vp.at(1, 0) * v.x + vp.at(1, 1) * v.y + vp.at(1, 2) * v.z + vp.at(1, 3);
        float w = vp.at(3, 0) * v.x + vp.at(3, 1) * v.y + vp.at(3, 2) * v.z + vp.at(3, 3);
        left += x<-w, right += x> w, below += y<-w, above += y> w, behind += w <= 0;
    }
    return left == 4 || right == 4 || below == 4 || above == 4 || behind == 4;
}

double QuadCoverage::pixels(const RenderPass& pass) {
    double total = 0;
    for (const DrawRun& run : pass.runs)
        for (std::uint32_t q = 0; q < run.quadCount; ++q)
            total += pixels(&pass.vertices[(run.firstQuad + q) * 4], pass.viewProjection,
                            pass.width, pass.height);
    return total;
}

}  // namespace nl
