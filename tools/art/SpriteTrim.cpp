#include "SpriteTrim.h"

#include <algorithm>
#include <vector>

namespace nl::art {

namespace {

std::uint8_t alphaAt(const Image& p, int x, int y) {
    return p.data()[(static_cast<std::size_t>(y) * static_cast<std::size_t>(p.width()) +
                     static_cast<std::size_t>(x)) *
                        4 +
                    3];
}

// The bounds of the pixels that are not wholly transparent, with one transparent pixel more on
// each side where the picture has it: filtering at the edge then blends with transparency as it
// did in the whole picture, so the sprite looks the same.
void visibleBounds(const Image& p, SpriteTrim& t) {
    int x0 = p.width(), y0 = p.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x)
            if (alphaAt(p, x, y) != 0) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    if (x1 < 0) {  // nothing shows: kept whole, as there is no empty picture to pack
        t.width = p.width(), t.height = p.height();
        return;
    }
    x0 = std::max(0, x0 - 1), y0 = std::max(0, y0 - 1);
    x1 = std::min(p.width() - 1, x1 + 1), y1 = std::min(p.height() - 1, y1 + 1);
    t.x = x0, t.y = y0, t.width = x1 - x0 + 1, t.height = y1 - y0 + 1;
}

// The largest rectangle of opaque pixels (the histogram method, row by row), shrunk by a pixel on
// each side: a sample filtered inside it mixes only opaque pixels.
void opaqueInside(const Image& p, SpriteTrim& t) {
    int w = p.width();
    std::vector<int> run(static_cast<std::size_t>(w), 0);  // opaque pixels above, this one included
    long best = 0;
    for (int y = 0; y < p.height(); ++y) {
        for (int x = 0; x < w; ++x)
            run[static_cast<std::size_t>(x)] =
                alphaAt(p, x, y) == 255 ? run[static_cast<std::size_t>(x)] + 1 : 0;
        std::vector<int> rising;  // columns whose runs rise from left to right
        for (int x = 0; x <= w; ++x) {
            int h = x < w ? run[static_cast<std::size_t>(x)] : 0;
            while (!rising.empty() && run[static_cast<std::size_t>(rising.back())] >= h) {
                int top = run[static_cast<std::size_t>(rising.back())];
                rising.pop_back();
                int left = rising.empty() ? 0 : rising.back() + 1;
                long area = long(top) * (x - left);
                if (area > best) {
                    best = area;
                    t.opaqueX = left, t.opaqueY = y - top + 1;
                    t.opaqueWidth = x - left, t.opaqueHeight = top;
                }
            }
            rising.push_back(x);
        }
    }
    t.opaque = best == long(w) * p.height();
    t.opaqueX += 1, t.opaqueY += 1, t.opaqueWidth -= 2, t.opaqueHeight -= 2;
    bool worthIt = t.opaqueWidth > 0 && t.opaqueHeight > 0 &&
                   double(t.opaqueWidth) * t.opaqueHeight >=
                       SpriteTrim::kLeastOpaqueShare * double(w) * double(p.height());
    if (t.opaque || !worthIt) t.opaqueX = t.opaqueY = t.opaqueWidth = t.opaqueHeight = 0;
}

}  // namespace

SpriteTrim SpriteTrim::of(const Image& picture) {
    SpriteTrim t;
    if (picture.empty()) return t;
    visibleBounds(picture, t);
    opaqueInside(picture, t);
    return t;
}

Image SpriteTrim::crop(const Image& picture) const {
    Image out(width, height);
    out.blit(picture, -x, -y);
    return out;
}

}  // namespace nl::art
