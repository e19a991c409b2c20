#pragma once
#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/render/Image.h"

namespace nl::art {

// Bakes the text font as signed distance fields (stb_truetype), so that one small picture of each
// character stays sharp at every size the game draws text at.
class FontBaker {
public:
    struct BakedGlyph {
        std::uint32_t codepoint;
        Image picture;  // white, the field in alpha
        float xOffset, yOffset, advance;
    };

    static constexpr float kEmSize = 40;  // pixels per em in the atlas
    static constexpr int kPadding = 6;    // room for the field around each character
    static constexpr int kOnEdge = 128;   // field value on the outline

    // Bakes the Latin-1 set, a few signs, and every other character of `texts` (the translations).
    bool bake(const std::string& fontPath, const std::vector<std::uint32_t>& texts,
              std::string& error);
    const std::vector<BakedGlyph>& glyphs() const { return glyphs_; }
    // The "font" entry of the atlas index, with each glyph's place in the atlas.
    nlohmann::json index(const std::vector<std::pair<int, int>>& places) const;

private:
    std::vector<BakedGlyph> glyphs_;
    std::vector<std::array<float, 3>> kerning_;
    float ascent_ = 0, descent_ = 0, lineGap_ = 0;
};

}  // namespace nl::art
