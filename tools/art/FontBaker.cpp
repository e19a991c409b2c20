/*
 * Turns a font file into one distance-field picture per character, plus the metrics and kerning
 * that text layout needs, and describes them as JSON. Baking fills the glyph list, the kerning
 * pairs and the line metrics; the caller packs the pictures, and the JSON step matches each place
 * to its glyph by position in the list. Baking appends to those lists without emptying them, so
 * one object takes one font.
 */
#include "FontBaker.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb_truetype.h>

namespace nl::art {

namespace {
// Latin-1, the few signs the game's texts use, and the characters of the translations.
std::vector<std::uint32_t> characterSet(const std::vector<std::uint32_t>& texts) {
    std::vector<std::uint32_t> out;
    for (std::uint32_t c = 32; c < 127; ++c)
        out.push_back(c);
    for (std::uint32_t c = 160; c < 256; ++c)
        out.push_back(c);
    for (std::uint32_t c :
         {0x2013u, 0x2014u, 0x2018u, 0x2019u, 0x201Cu, 0x201Du, 0x2022u, 0x2026u, 0x2190u, 0x2191u,
          0x2192u, 0x2193u, 0x221Eu, 0x2605u, 0x2606u, 0x2665u, 0x266Au, 0xFFFDu})
        out.push_back(c);
    // Codes below 256 are dropped: the printable ones are already in, and control characters such
    // as a file's line feeds (10) must not become glyphs.
    for (std::uint32_t c : texts)
        if (c >= 256 && std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    return out;
}
}  // namespace

bool FontBaker::bake(const std::string& fontPath, const std::vector<std::uint32_t>& texts,
                     std::string& error) {
    std::ifstream in(fontPath, std::ios::binary);
    std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    // stb keeps a pointer into `data`, not a copy, so the bytes must stay alive and unmoved until
    // the last stbtt call below.
    stbtt_fontinfo font;
    if (data.empty() ||
        !stbtt_InitFont(&font, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0))) {
        error = "cannot read the font " + fontPath;
        return false;
    }
    float scale = stbtt_ScaleForMappingEmToPixels(&font, kEmSize);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&font, &ascent, &descent, &gap);
    ascent_ = static_cast<float>(ascent) * scale;
    descent_ = static_cast<float>(descent) * scale;
    lineGap_ = static_cast<float>(gap) * scale;
    // The field falls by 128 / 6, about 21.3, per pixel outwards, so it reaches 0 just where the
    // padding ends.
    float distanceScale = static_cast<float>(kOnEdge) / static_cast<float>(kPadding);
    std::vector<std::uint32_t> baked;
    for (std::uint32_t c : characterSet(texts)) {
        // Index 0 is the font's missing glyph; the space stays in even then, for its advance.
        if (c != ' ' && stbtt_FindGlyphIndex(&font, static_cast<int>(c)) == 0) continue;
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&font, static_cast<int>(c), &advance, &bearing);
        int w = 0, h = 0, xo = 0, yo = 0;
        // Null for a character without an outline, such as the space: it becomes a 0 x 0 picture
        // that still carries its advance.
        unsigned char* sdf = stbtt_GetCodepointSDF(&font, scale, static_cast<int>(c), kPadding,
                                                   kOnEdge, distanceScale, &w, &h, &xo, &yo);
        // stb counts y downwards from the baseline: a top edge 30 pixels above it comes as -30 and
        // is stored as 30.
        BakedGlyph g{c, Image(sdf ? w : 0, sdf ? h : 0), static_cast<float>(xo),
                     static_cast<float>(-yo), static_cast<float>(advance) * scale};
        for (int y = 0; sdf && y < h; ++y)
            for (int x = 0; x < w; ++x)
                g.picture.setPixel(x, y, {255, 255, 255, sdf[y * w + x]});
        if (sdf) stbtt_FreeSDF(sdf, nullptr);
        glyphs_.push_back(std::move(g));
        baked.push_back(c);
    }
    for (std::uint32_t a : baked)
        for (std::uint32_t b : baked) {
            // ASCII pairs only: at most 95 x 95 = 9025 lookups, however many characters the
            // translations add.
            if (a > 126 || b > 126) continue;
            int k = stbtt_GetCodepointKernAdvance(&font, static_cast<int>(a), static_cast<int>(b));
            if (k != 0)
                kerning_.push_back(
                    {static_cast<float>(a), static_cast<float>(b), static_cast<float>(k) * scale});
        }
    return true;
}

nlohmann::json FontBaker::index(const std::vector<std::pair<int, int>>& places) const {
    nlohmann::json glyphs = nlohmann::json::object();
    for (std::size_t i = 0; i < glyphs_.size(); ++i) {
        const BakedGlyph& g = glyphs_[i];
        glyphs[std::to_string(g.codepoint)] = {{"x", places[i].first},   {"y", places[i].second},
                                               {"w", g.picture.width()}, {"h", g.picture.height()},
                                               {"xOffset", g.xOffset},   {"yOffset", g.yOffset},
                                               {"advance", g.advance}};
    }
    nlohmann::json kerning = nlohmann::json::array();
    for (const auto& k : kerning_)
        kerning.push_back({static_cast<unsigned>(k[0]), static_cast<unsigned>(k[1]), k[2]});
    return {{"size", kEmSize},
            {"ascent", ascent_},
            {"descent", descent_},
            {"lineGap", lineGap_},
            {"distanceScale", static_cast<float>(kOnEdge) / static_cast<float>(kPadding)},
            {"glyphs", glyphs},
            {"kerning", kerning}};
}

}  // namespace nl::art
