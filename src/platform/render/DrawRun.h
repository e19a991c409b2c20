#pragma once
#include <cstdint>

namespace nl {

class Texture;

// Consecutive quads drawn with one texture and one shader: `text` when they are distance-field
// glyphs.
struct DrawRun {
    Texture* texture;
    std::uint32_t firstQuad;
    std::uint32_t quadCount;
    bool text = false;
    // False when every quad of the run is opaque and fully coloured: drawn without blending, it
    // gives the same pixels for less work.
    bool blended = true;
};

}  // namespace nl
