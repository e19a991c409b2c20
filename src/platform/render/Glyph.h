#pragma once

namespace nl {

// One character of the font in the atlas: its distance-field picture and how it sits on the line,
// in pixels at the size it was baked.
struct Glyph {
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    float width = 0, height = 0;  // of the picture, padding included
    float xOffset = 0;            // from the pen to the picture's left edge
    float yOffset = 0;            // from the baseline up to the picture's top edge
    float advance = 0;
};

}  // namespace nl
