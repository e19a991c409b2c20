#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <unordered_map>
#include <unordered_set>

#include "platform/render/Glyph.h"

namespace nl {

// The text font as baked into the atlas (DejaVu Sans as distance fields): glyphs, kerning and
// line metrics, in pixels at `bakedSize()`.
class Font {
public:
    // Reads the atlas index's "font" entry; false (the font stays empty) if it is malformed.
    bool load(const nlohmann::json& entry, int atlasWidth, int atlasHeight);

    bool empty() const { return glyphs_.empty(); }
    float bakedSize() const { return size_; }
    float ascent() const { return ascent_; }
    float descent() const { return descent_; }  // negative: below the baseline
    float lineHeight() const { return ascent_ - descent_ + lineGap_; }
    // How much the distance field (0..1) changes over one pixel at the baked size.
    float fieldPerPixel() const { return distanceScale_ / 255.0f; }

    // The glyph for a character, or the font's stand-in for one it lacks (said once in the log,
    // for each character); null for an empty font.
    const Glyph* glyph(std::uint32_t codepoint) const;
    float kerning(std::uint32_t left, std::uint32_t right) const;

private:
    std::unordered_map<std::uint32_t, Glyph> glyphs_;
    std::unordered_map<std::uint64_t, float> kerning_;
    mutable std::unordered_set<std::uint32_t> missingSaid_;
    float size_ = 40, ascent_ = 0, descent_ = 0, lineGap_ = 0, distanceScale_ = 21;
};

}  // namespace nl
