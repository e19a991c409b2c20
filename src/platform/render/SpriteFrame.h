#pragma once
#include <string>

#include "platform/core/Vec2.h"

namespace nl {

// Where one sprite sits in the atlas and how big it is in the world.
struct SpriteFrame {
    std::string name;
    int page = 0;                          // the atlas page it is drawn from
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;  // texture coordinates, v from the top
    int width = 0, height = 0;             // pixels
    Vec2 origin{0.5f, 0.5f};               // 0..1 from the bottom left
    float pixelsPerUnit = 100;
    bool opaque = false;  // every pixel of it is opaque, so it hides what it covers

    Vec2 worldSize() const {
        return {static_cast<float>(width) / pixelsPerUnit,
                static_cast<float>(height) / pixelsPerUnit};
    }
};

}  // namespace nl
