/*
 * Draws a string as quads cut from a distance field font. The draw call asks for the glyph quads,
 * which are laid out again only when the text, the rectangle's size or a setting differs from the
 * last time, and then maps their corners to the screen.
 */
#include "platform/ui/UIText.h"

#include <algorithm>

#include "platform/core/TypeRegistry.h"
#include "platform/render/DrawList.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/ui/UIDrawContext.h"

namespace nl {

NL_COMPONENT(UIText);

void UIText::describe(Describe<UIText>& d) {
    d.inherit<UIGraphic>();
    NL_FIELDS(d, text, fontSize, alignment, wrap, lineSpacing);
}

const TextLayout::Result& UIText::layout(float width, float height) {
    TextLayout::Settings s{fontSize, width, height, alignment, wrap, lineSpacing};
    // Every setting has to be compared here: one left out would keep showing the old layout after
    // it changes. The result is a reference to the cache, so a later call with other values
    // overwrites it.
    bool same = cacheValid_ && cachedText_ == text && s.fontSize == cachedSettings_.fontSize &&
                s.width == cachedSettings_.width && s.height == cachedSettings_.height &&
                s.anchor == cachedSettings_.anchor && s.wrap == cachedSettings_.wrap &&
                s.lineSpacing == cachedSettings_.lineSpacing;
    if (!same) {
        cached_ = TextLayout::layout(SpriteAtlas::shared().font(), text, s);
        cachedText_ = text;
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
    // The edge softens as text shrinks. With a fieldPerPixel of 0.1, 2 screen pixels per font
    // pixel give 0.0325 and half a pixel gives 0.13; very small text stops at 0.5.
    float smoothing =
        pixels > 0 ? 0.65f * SpriteAtlas::shared().font().fieldPerPixel() / pixels : 0.5f;
    smoothing = std::clamp(smoothing, 0.0f, 0.5f);
    Color c = drawnColor(ctx.alpha);
    QuadVertex* out = ctx.list.add(&GraphicsDevice::get().atlasTexture(), {0, 0, 0, ctx.sequence},
                                   static_cast<std::uint32_t>(r.quads.size()));
    for (std::size_t i = 0; i < r.quads.size(); ++i) {
        const TextLayout::Quad& q = r.quads[i];
        // Quad positions count from the rectangle's bottom left corner.
        auto at = [&](float x, float y) {
            Vec2 p = ctx.toScreen.apply({ctx.rect.x + x, ctx.rect.y + y});
            return Vec3{p.x, p.y, 0};
        };
        const Vec3 corners[4] = {at(q.x0, q.y0), at(q.x1, q.y0), at(q.x1, q.y1), at(q.x0, q.y1)};
        DrawList::quad(out + i * 4, corners, q.u0, q.v0, q.u1, q.v1, c, smoothing);
    }
}

}  // namespace nl
