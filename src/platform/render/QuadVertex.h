#pragma once
#include <cstdint>

namespace nl {

// One corner of a drawn quad. Everything the renderer draws is quads of these, so sprites, lines,
// particles and text from the one atlas share draw calls.
struct QuadVertex {
    float x, y, z;
    float u, v;
    std::uint8_t r, g, b, a;  // straight (not premultiplied) colour
    std::uint8_t sdf;         // 255: the texel's alpha is a distance field (text)
    std::uint8_t smoothing;   // distance-field edge softness, in 1/255 of the field
    std::uint8_t opaque = 0;  // 255: every texel the quad samples is opaque
    std::uint8_t pad = 0;
};
static_assert(sizeof(QuadVertex) == 28);

}  // namespace nl
