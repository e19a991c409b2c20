#pragma once
#include <cstdint>

namespace nl {

class Texture;

// Consecutive quads drawn with one texture; `text` when any of them is a distance-field glyph.
struct DrawRun {
    Texture* texture;
    std::uint32_t firstQuad;
    std::uint32_t quadCount;
    bool text = false;
};

}  // namespace nl
