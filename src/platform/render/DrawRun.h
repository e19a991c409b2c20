#pragma once
#include <cstdint>

namespace nl {

class Texture;

// Consecutive quads drawn with one texture.
struct DrawRun {
    Texture* texture;
    std::uint32_t firstQuad;
    std::uint32_t quadCount;
};

}  // namespace nl
