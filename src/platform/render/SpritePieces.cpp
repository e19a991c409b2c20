#include "platform/render/SpritePieces.h"

#include <algorithm>

namespace nl {

int SpritePieces::cut(const SpriteFrame& f, float x0, float y0, float x1, float y1, float left,
                      float right, float screenPixels, SpritePiece (&out)[kMost]) {
    // Shares of the whole picture to the sprite's plane and to the atlas.
    auto x = [&](float s) { return x0 + (x1 - x0) * s; };
    auto y = [&](float s) { return y0 + (y1 - y0) * s; };
    Vec2 lo = f.drawnLow, hi = f.drawnHigh;
    auto u = [&](float s) { return f.u0 + (f.u1 - f.u0) * (s - lo.x) / (hi.x - lo.x); };
    auto v = [&](float s) { return f.v1 + (f.v0 - f.v1) * (s - lo.y) / (hi.y - lo.y); };
    // The filled part, as a share of the whole width.
    float from = x1 != x0 ? (left - x0) / (x1 - x0) : 0,
          to = x1 != x0 ? (right - x0) / (x1 - x0) : 1;
    if (from > to) std::swap(from, to);
    int n = 0;
    auto piece = [&](float sx0, float sy0, float sx1, float sy1, bool opaque) {
        sx0 = std::max(sx0, from), sx1 = std::min(sx1, to);
        if (sx1 <= sx0 || sy1 <= sy0) return;
        out[n++] = {x(sx0), y(sy0), x(sx1), y(sy1), u(sx0), v(sy0), u(sx1), v(sy1), opaque};
    };
    Vec2 olo = f.opaqueLow, ohi = f.opaqueHigh;
    float middle = (ohi.x - olo.x) * (ohi.y - olo.y) * screenPixels;
    if (!f.hasOpaqueInside() || middle < kLeastOpaquePixels) {
        piece(lo.x, lo.y, hi.x, hi.y, f.opaque);
        return n;
    }
    piece(lo.x, lo.y, hi.x, olo.y, false);    // below the middle
    piece(lo.x, ohi.y, hi.x, hi.y, false);    // above it
    piece(lo.x, olo.y, olo.x, ohi.y, false);  // left of it
    piece(ohi.x, olo.y, hi.x, ohi.y, false);  // right of it
    piece(olo.x, olo.y, ohi.x, ohi.y, true);
    return n;
}

}  // namespace nl
