#pragma once
#include <string>

#include "platform/core/Vec2.h"

namespace nl {

// Where one sprite sits in the atlas and how big it is in the world. The atlas may hold only the
// part of the picture around its visible pixels; the sprite keeps the whole picture's size and
// origin, and `drawnLow`/`drawnHigh` say where the kept part lies in it.
struct SpriteFrame {
    std::string name;
    int page = 0;                          // the atlas page it is drawn from
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;  // texture coordinates of the kept part, v from the top
    int width = 0, height = 0;             // pixels of the whole picture
    Vec2 origin{0.5f, 0.5f};               // 0..1 from the bottom left
    float pixelsPerUnit = 100;
    bool opaque = false;  // every pixel of it is opaque, so it hides what it covers
    // The kept part, in shares of the whole picture from its bottom left.
    Vec2 drawnLow{0, 0}, drawnHigh{1, 1};
    // Opaque pixels inside it that can be drawn without blending, the same way; empty when
    // opaqueHigh.x <= opaqueLow.x.
    Vec2 opaqueLow{0, 0}, opaqueHigh{0, 0};

    Vec2 worldSize() const {
        return {static_cast<float>(width) / pixelsPerUnit,
                static_cast<float>(height) / pixelsPerUnit};
    }
    bool hasOpaqueInside() const {
        return opaqueHigh.x > opaqueLow.x && opaqueHigh.y > opaqueLow.y;
    }
};

}  // namespace nl
