/*
 * Fills the glyph and kerning tables from the atlas index's JSON and answers lookups from them by
 * code point. Loading tolerates gaps: missing numbers take defaults and malformed glyph or kerning
 * entries are skipped, so it fails only when no usable glyph is found.
 */
#include "platform/render/Font.h"

#include "platform/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace nl {

namespace {
// The left character fills the high half, so order counts: (1, 2) gives 0x100000002 and (2, 1)
// gives 0x200000001.
std::uint64_t pairKey(std::uint32_t a, std::uint32_t b) {
    return (static_cast<std::uint64_t>(a) << 32) | b;
}
float number(const nlohmann::json& j, const char* key, float fallback) {
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<float>() : fallback;
}
}  // namespace

bool Font::load(const nlohmann::json& e, int atlasWidth, int atlasHeight) {
    // Cleared before the checks, so a failed load leaves the font empty instead of holding the
    // previous glyphs.
    glyphs_.clear();
    kerning_.clear();
    if (!e.is_object() || !e.contains("glyphs") || !e["glyphs"].is_object()) return false;
    size_ = number(e, "size", 40);
    // Needs size_ read first: a size of 40 defaults to an ascent of 32 and a descent of -8.
    ascent_ = number(e, "ascent", size_ * 0.8f);
    descent_ = number(e, "descent", -size_ * 0.2f);
    lineGap_ = number(e, "lineGap", 0);
    distanceScale_ = number(e, "distanceScale", 21);
    auto w = static_cast<float>(atlasWidth), h = static_cast<float>(atlasHeight);
    for (auto& [key, g] : e["glyphs"].items()) {
        if (!g.is_object()) continue;
        Glyph out;
        float x = number(g, "x", 0), y = number(g, "y", 0);
        out.width = number(g, "w", 0);
        out.height = number(g, "h", 0);
        out.u0 = x / w, out.v0 = y / h;
        out.u1 = (x + out.width) / w, out.v1 = (y + out.height) / h;
        out.xOffset = number(g, "xOffset", 0);
        out.yOffset = number(g, "yOffset", 0);
        out.advance = number(g, "advance", 0);
        char* end = nullptr;
        unsigned long code = std::strtoul(key.c_str(), &end, 10);
        // Keeps the glyph only if the whole key parsed as a number: "65" is stored for 'A', while
        // "65x" and an empty key are dropped.
        if (end != key.c_str() && !*end) glyphs_[static_cast<std::uint32_t>(code)] = out;
    }
    if (e.contains("kerning") && e["kerning"].is_array())
        for (auto& k : e["kerning"])
            if (k.is_array() && k.size() == 3 && k[0].is_number_unsigned() &&
                k[1].is_number_unsigned() && k[2].is_number())
                kerning_[pairKey(k[0].get<std::uint32_t>(), k[1].get<std::uint32_t>())] =
                    k[2].get<float>();
    return !glyphs_.empty();
}

const Glyph* Font::glyph(std::uint32_t codepoint) const {
    auto it = glyphs_.find(codepoint);
    if (it != glyphs_.end()) return &it->second;
    // The insertion succeeds only the first time, which limits the warning to one per character;
    // U+FFFD falls back silently.
    if (!glyphs_.empty() && codepoint != 0xFFFD && missingSaid_.insert(codepoint).second) {
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(codepoint));
        Log::warning(std::string("The font's atlas has no ") + code + ": it shows as \"?\"");
    }
    it = glyphs_.find('?');
    return it != glyphs_.end() ? &it->second : nullptr;
}

float Font::kerning(std::uint32_t left, std::uint32_t right) const {
    if (kerning_.empty()) return 0;
    auto it = kerning_.find(pairKey(left, right));
    return it != kerning_.end() ? it->second : 0;
}

}  // namespace nl
