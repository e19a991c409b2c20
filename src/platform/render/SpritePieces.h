#pragma once
#include "platform/render/SpriteFrame.h"

namespace nl {

// A rectangle of a sprite to draw as one quad: its corners in the sprite's own plane, the texture
// coordinates at its bottom left (u0, v0) and top right (u1, v1), and whether it is opaque.
struct SpritePiece {
    float x0, y0, x1, y1;
    float u0, v0, u1, v1;
    bool opaque;
};

// The quads a sprite is drawn as over the rectangle its whole picture takes: only the part the
// atlas kept, and that cut into an opaque middle (drawn without blending) and the blended edges
// around it when the sprite has one. They cover what the whole quad showed, pixel for pixel.
class SpritePieces {
public:
    static constexpr int kMost = 5;
    // An opaque middle smaller on the screen than this is drawn blended with the rest: each piece
    // drawn apart may cost a draw call, worth it only where it saves many blended pixels.
    static constexpr float kLeastOpaquePixels = 256 * 256;

    // Fills `out` and returns how many pieces there are. Only the part of the sprite between `left`
    // and `right` (a bar filled so far) is drawn; `screenPixels` is about how many pixels of the
    // screen the whole rectangle takes.
    static int cut(const SpriteFrame& f, float x0, float y0, float x1, float y1, float left,
                   float right, float screenPixels, SpritePiece (&out)[kMost]);
};

}  // namespace nl
