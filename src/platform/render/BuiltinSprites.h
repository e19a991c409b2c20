#pragma once
#include <array>

#include "platform/render/Image.h"

namespace nl {

// The engine's own small pictures, packed with the art: plain white (for coloured rectangles,
// lines and tinted images), the magenta-and-black checks that stand in for a missing sprite, and a
// soft round dot for particles.
class BuiltinSprites {
public:
    struct Region {
        const char* name;
        int x, y, width, height;
    };
    static constexpr int kStripWidth = 80;
    static constexpr int kStripHeight = 32;

    static Image strip();
    static std::array<Region, 3> regions();
};

}  // namespace nl
