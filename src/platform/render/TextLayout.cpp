/*
 * Turns UTF-8 text into positioned glyph quads. `layout` decodes the text, splits it into
 * paragraphs at newlines, has `wrapParagraph` break these into lines, and then walks the lines
 * downwards from a first baseline chosen by the anchor. Glyph measures are in baked font pixels
 * and are multiplied by one scale on the way to box units.
 */
#include "platform/render/TextLayout.h"

#include <algorithm>

#include "platform/render/Font.h"

namespace nl {

namespace {

using Line = std::vector<std::uint32_t>;

float advanceOf(const Font& font, const Line& line, float scale) {
    float w = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (const Glyph* g = font.glyph(line[i])) w += g->advance;
        if (i + 1 < line.size()) w += font.kerning(line[i], line[i + 1]);
    }
    return w * scale;
}

Line trimmed(Line line) {
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    return line;
}

// Greedy wrapping at spaces; a word wider than the box keeps a line of its own.
void wrapParagraph(const Font& font, const Line& paragraph, float maxWidth, float scale,
                   std::vector<Line>& out) {
    // Without a width the paragraph stays one line, trailing spaces included. An empty paragraph
    // still yields a line, which is what gives blank lines their height.
    if (maxWidth <= 0) {
        out.push_back(paragraph);
        return;
    }
    Line line, word;
    auto flushWord = [&] {
        Line candidate = line;
        candidate.insert(candidate.end(), word.begin(), word.end());
        // `word` carries its trailing space, so the width is measured without it: a word that just
        // fits is not pushed down by the space after it. The test for an empty line lets an
        // overlong word through.
        if (!line.empty() && advanceOf(font, trimmed(candidate), scale) > maxWidth) {
            out.push_back(trimmed(line));
            line = word;
        } else {
            line = std::move(candidate);
        }
        word.clear();
    };
    for (std::uint32_t c : paragraph) {
        word.push_back(c);
        if (c == ' ') flushWord();
    }
    flushWord();
    out.push_back(trimmed(line));
}

}  // namespace

std::vector<std::uint32_t> TextLayout::decodeUtf8(std::string_view s) {
    std::vector<std::uint32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits tell how many continuation bytes follow; -1 marks a byte that
        // cannot start a character.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) {
            out.push_back(0xFFFD);  // a stray byte
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload: C3 A9 gives 3, then 3 << 6 | 0x29 = 0xE9.
        std::uint32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            auto n = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            ok = ok && (n & 0xC0) == 0x80;
            cp = (cp << 6) | (n & 0x3F);
        }
        out.push_back(ok ? cp : 0xFFFD);
        // After a bad sequence only the lead byte is skipped, so the bytes behind it are decoded
        // afresh.
        i += ok ? static_cast<std::size_t>(extra) + 1 : 1;
    }
    return out;
}

TextLayout::Result TextLayout::layout(const Font& font, std::string_view utf8, const Settings& s) {
    Result r;
    if (font.empty() || utf8.empty()) return r;
    float fontHeight = font.ascent() - font.descent();
    r.scale = s.fontSize / font.bakedSize();
    std::vector<Line> lines;
    Line paragraph;
    for (std::uint32_t c : decodeUtf8(utf8)) {
        if (c == '\r') continue;
        if (c == '\n') {
            wrapParagraph(font, paragraph, s.wrap ? s.width : 0, r.scale, lines);
            paragraph.clear();
            continue;
        }
        if (c == '\t') {
            paragraph.insert(paragraph.end(), 4, ' ');
            continue;
        }
        paragraph.push_back(c);
    }
    wrapParagraph(font, paragraph, s.wrap ? s.width : 0, r.scale, lines);

    float lineStep = font.lineHeight() * r.scale * s.lineSpacing;
    // The last `wrapParagraph` call always adds a line, so `lines.size() - 1` cannot wrap around.
    float blockHeight = fontHeight * r.scale + lineStep * static_cast<float>(lines.size() - 1);
    int row = static_cast<int>(s.anchor) / 3, column = static_cast<int>(s.anchor) % 3;
    // y points up, so `top` is the block's upper edge: a block 40 high in a box of 100 has it at
    // 100, 70 or 40 for the three rows.
    float top = row == 0 ? s.height : row == 1 ? (s.height + blockHeight) / 2 : blockHeight;
    float baseline = top - font.ascent() * r.scale;
    for (const Line& line : lines) {
        float width = advanceOf(font, line, r.scale);
        r.size.x = std::max(r.size.x, width);
        float pen = column == 0 ? 0 : column == 1 ? (s.width - width) / 2 : s.width - width;
        for (std::size_t i = 0; i < line.size(); ++i) {
            const Glyph* g = font.glyph(line[i]);
            if (!g) continue;
            // Glyphs without a picture, such as a space, only move the pen.
            if (g->width > 0 && g->height > 0) {
                float x0 = pen + g->xOffset * r.scale, y1 = baseline + g->yOffset * r.scale;
                // The quad's v0 belongs to its bottom edge, hence the glyph's v1 goes first.
                r.quads.push_back({x0, y1 - g->height * r.scale, x0 + g->width * r.scale, y1, g->u0,
                                   g->v1, g->u1, g->v0});
            }
            pen += g->advance * r.scale;
            if (i + 1 < line.size()) pen += font.kerning(line[i], line[i + 1]) * r.scale;
        }
        baseline -= lineStep;
    }
    r.size.y = blockHeight;
    r.lines = static_cast<int>(lines.size());
    return r;
}

}  // namespace nl
