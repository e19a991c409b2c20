/*
 * Turns a text into quads in the draw list. draw() asks layout() for the text's quads, and
 * layout() keeps its last result, calling shown() for the words and fitInside() for the size only
 * when a value it compares has changed. show() stores a pattern beside the English made from it,
 * and text is treated as that pattern only while it still equals that English.
 */
#include "platform/ui/UIText.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/DrawList.h"
#include "platform/render/Font.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/ui/UIDrawContext.h"
#include "platform/ui/UISystem.h"

namespace nl {

NL_COMPONENT(UIText);

void UIText::describe(Describe<UIText>& d) {
    d.inherit<UIGraphic>();
    NL_FIELDS(d, text, translated, fontSize, smallestFontSize, alignment, wrap, lineSpacing);
}

namespace {

const Translations* translationsOf(const UIText& t) {
    UISystem* ui = t.engine().system<UISystem>();
    return ui ? &ui->translations() : nullptr;
}

// Smaller and smaller, a tenth at a time, until the text fits its rectangle or reaches the
// smallest size; a rectangle without a width or a height has nothing to fit.
TextLayout::Result fitInside(const Font& font, const std::string& text, TextLayout::Settings s,
                             float smallest) {
    TextLayout::Result r = TextLayout::layout(font, text, s);
    auto overflows = [&] {
        // Up to half a unit over still counts as fitting.
        return s.width > 0 && s.height > 0 &&
               (r.size.x > s.width + 0.5f || r.size.y > s.height + 0.5f);
    };
    while (overflows() && s.fontSize > smallest) {
        // From 36 with a smallest size of 24, the sizes tried are 36, 32.4, 29.16, 26.24 and then
        // 24, since 23.62 is raised to the limit. The text at the limit is kept even if it
        // overflows, and a fontSize already below the limit is never changed.
        s.fontSize = std::max(smallest, s.fontSize * 0.9f);
        r = TextLayout::layout(font, text, s);
    }
    return r;
}

}  // namespace

float UIText::laidOutFontSize() const {
    const Font& font = SpriteAtlas::shared().font();
    // Before the first layout there is no scale to go by, so the size asked for is returned.
    return cacheValid_ && !font.empty() ? cached_.scale * font.bakedSize() : fontSize;
}

void UIText::show(std::string pattern, std::vector<std::string> arguments) {
    // Formatted before the moves below, which empty the parameters.
    text = MessageCatalogue::format(pattern, arguments);
    patternEnglish_ = text;
    pattern_ = std::move(pattern);
    arguments_ = std::move(arguments);
}

std::string UIText::shown() const {
    const Translations* t = translated ? translationsOf(*this) : nullptr;
    if (!t) return text;
    // Code that sets text directly need not clear the pattern: the two strings then differ and the
    // new text is translated as a plain one.
    if (!pattern_.empty() && text == patternEnglish_) return t->format(pattern_, arguments_);
    return t->translate(text);
}

// The result is a member that the next changed layout overwrites, so callers should not hold the
// reference across calls.
const TextLayout::Result& UIText::layout(float width, float height) {
    TextLayout::Settings s{fontSize, width, height, alignment, wrap, lineSpacing};
    const Translations* t = translationsOf(*this);
    std::uint64_t revision = t ? t->revision() : 0;
    // Compares the English text and the translations' revision instead of the translated words, so
    // an unchanged frame needs no lookup.
    bool same = cacheValid_ && cachedText_ == text && cachedRevision_ == revision &&
                cachedSmallest_ == smallestFontSize && s.fontSize == cachedSettings_.fontSize &&
                s.width == cachedSettings_.width && s.height == cachedSettings_.height &&
                s.anchor == cachedSettings_.anchor && s.wrap == cachedSettings_.wrap &&
                s.lineSpacing == cachedSettings_.lineSpacing;
    if (!same) {
        cached_ = fitInside(SpriteAtlas::shared().font(), shown(), s, smallestFontSize);
        cachedText_ = text;
        cachedRevision_ = revision;
        cachedSmallest_ = smallestFontSize;
        cachedSettings_ = s;
        cacheValid_ = true;
    }
    return cached_;
}

void UIText::draw(const UIDrawContext& ctx) {
    if (text.empty() || fontSize <= 0) return;
    const TextLayout::Result& r = layout(ctx.rect.width, ctx.rect.height);
    if (r.quads.empty()) return;
    // Screen pixels per pixel of the baked font decide how soft the distance field's edge is.
    float pixels = r.scale * ctx.toScreen.scale();
    // The larger the text is on the screen, the narrower the soft edge. Tiny text is held at 0.5,
    // and a scale of zero takes that value without dividing by it.
    float smoothing =
        pixels > 0 ? 0.65f * SpriteAtlas::shared().font().fieldPerPixel() / pixels : 0.5f;
    smoothing = std::clamp(smoothing, 0.0f, 0.5f);
    Color c = drawnColor(ctx.alpha);
    // Room for all the quads is asked for once, and each takes four vertices: quad 2 begins at
    // vertex 8.
    QuadVertex* out = ctx.list.add(&GraphicsDevice::get().atlasTexture(), {0, 0, 0, ctx.sequence},
                                   static_cast<std::uint32_t>(r.quads.size()));
    for (std::size_t i = 0; i < r.quads.size(); ++i) {
        const TextLayout::Quad& q = r.quads[i];
        auto at = [&](float x, float y) {
            // The layout's coordinates start at the rectangle's corner, so that corner is added
            // before the transform to pixels.
            Vec2 p = ctx.toScreen.apply({ctx.rect.x + x, ctx.rect.y + y});
            return Vec3{p.x, p.y, 0};
        };
        const Vec3 corners[4] = {at(q.x0, q.y0), at(q.x1, q.y0), at(q.x1, q.y1), at(q.x0, q.y1)};
        DrawList::quad(out + i * 4, corners, q.u0, q.v0, q.u1, q.v1, c, smoothing);
    }
}

}  // namespace nl
