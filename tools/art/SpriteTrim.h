#pragma once
#include "platform/render/Image.h"

namespace nl::art {

// What the atlas keeps of a sprite's picture, and what it knows of its pixels, so that the game
// shades as few of them as it can: the part around its visible pixels (a transparent margin costs
// fill like any other pixel), whether it is opaque all over, and an opaque rectangle inside it that
// can be drawn without blending. Rectangles are pixels of the whole picture from its top left.
struct SpriteTrim {
    // Pictures whose opaque inside is smaller than this share of them are drawn whole.
    static constexpr double kLeastOpaqueShare = 0.25;

    int x = 0, y = 0, width = 0, height = 0;  // the part kept
    bool opaque = false;                      // every pixel is opaque
    // Opaque pixels whose filtered samples see only opaque pixels; empty (0 wide) if there is no
    // such rectangle worth drawing apart.
    int opaqueX = 0, opaqueY = 0, opaqueWidth = 0, opaqueHeight = 0;

    static SpriteTrim of(const Image& picture);
    bool trimmed(const Image& picture) const {
        return width != picture.width() || height != picture.height();
    }
    Image crop(const Image& picture) const;
};

}  // namespace nl::art
