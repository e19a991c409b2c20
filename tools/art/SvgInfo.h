#pragma once
#include <string>

namespace nl::art {

// What an SVG of content/art says about itself on its root element, besides its picture:
//   data-origin="0.5 0"           the sprite's origin, 0..1 from the bottom left (default centre)
//   data-pixels-per-unit="100"   how many of its pixels make a world unit (default 100)
//   data-zoom="1"                raster scale for this file instead of the build's (big pictures)
struct SvgInfo {
    float originX = 0.5f, originY = 0.5f;
    float pixelsPerUnit = 100;
    float zoom = 0;  // 0: the build's zoom

    // Reads the root element's attributes; `error` is set (and defaults kept) for bad values.
    static SvgInfo read(const std::string& path, std::string& error);
};

}  // namespace nl::art
