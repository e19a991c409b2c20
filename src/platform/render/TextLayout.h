#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/Vec2.h"
#include "platform/render/TextAnchor.h"

namespace nl {

class Font;

// Lays text out in a box: lines at "\n", word wrapping at spaces when the box has a width, kerning,
// and the anchor's alignment. Coordinates are the box's units from its bottom left, y up.
class TextLayout {
public:
    struct Settings {
        float fontSize = 32;  // the em size, in box units (as a font size in points is)
        float width = 0;      // 0: no wrapping, alignment about x = 0
        float height = 0;
        TextAnchor anchor = TextAnchor::UpperLeft;
        bool wrap = true;
        float lineSpacing = 1;
    };
    struct Quad {
        float x0, y0, x1, y1;  // bottom left and top right
        float u0, v0, u1, v1;
    };
    struct Result {
        std::vector<Quad> quads;
        Vec2 size;        // the widest line and the height of all lines
        float scale = 1;  // box units per baked font pixel
        int lines = 0;
    };

    static Result layout(const Font& font, std::string_view utf8, const Settings& settings);
    static std::vector<std::uint32_t> decodeUtf8(std::string_view text);
};

}  // namespace nl
