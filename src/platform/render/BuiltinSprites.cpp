/*
 * Paints three small pictures side by side into one strip and names the rectangle of each. The
 * positions in regions and strip must be changed together, as both are written out by hand.
 */
#include "platform/render/BuiltinSprites.h"

#include <algorithm>
#include <cmath>

namespace nl {

std::array<BuiltinSprites::Region, 3> BuiltinSprites::regions() {
    // White keeps a border of its own colour so that sampling its middle never meets a neighbour.
    return {{{"white", 2, 2, 4, 4}, {"missing", 12, 0, 32, 32}, {"dot", 48, 0, 32, 32}}};
}

Image BuiltinSprites::strip() {
    Image img(kStripWidth, kStripHeight);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            img.setPixel(x, y, {255, 255, 255, 255});
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // Squares are eight pixels wide: (0,0) is magenta, (8,0) black, (8,8) magenta again.
            bool magenta = ((x / 8) + (y / 8)) % 2 == 0;
            img.setPixel(12 + x, y,
                         magenta ? Image::Rgba{255, 0, 255, 255} : Image::Rgba{0, 0, 0, 255});
        }
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // Measures from pixel centres, so the dot is symmetric: x = 0 gives -0.96875 and x =
            // 31 gives 0.96875.
            float dx = (static_cast<float>(x) + 0.5f - 16) / 16;
            float dy = (static_cast<float>(y) + 0.5f - 16) / 16;
            float d = std::sqrt(dx * dx + dy * dy);
            float a = std::clamp(1.0f - d, 0.0f, 1.0f);
            // Smooths the fade at both ends: a quarter becomes 0.15625, stored as alpha 40.
            a = a * a * (3 - 2 * a);
            img.setPixel(48 + x, y, {255, 255, 255, static_cast<std::uint8_t>(a * 255 + 0.5f)});
        }
    return img;
}

}  // namespace nl
