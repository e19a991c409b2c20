/*
 * Draws a texture, an atlas sprite or a plain rectangle into an element's rectangle. draw() first
 * settles the source and its aspect, then fits the rectangle, cuts it to the filled share, and
 * writes one quad for each piece that SpritePieces returns. Corners are worked out in canvas units
 * and mapped to the screen last.
 */
#include "platform/ui/UIImage.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/DrawList.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpritePieces.h"
#include "platform/render/Texture.h"
#include "platform/ui/UIDrawContext.h"

namespace nl {

NL_COMPONENT(UIImage);

void UIImage::describe(Describe<UIImage>& d) {
    d.inherit<UIGraphic>();
    NL_FIELDS(d, sprite, filled, fillOrigin, keepAspect, texture);
}

const SpriteFrame* UIImage::frame() const {
    // Looked up again only when the sprite's name changes. The pointer is kept between draws, so
    // the atlas has to keep its frames in place.
    if (!frame_ || frameName_ != sprite) {
        frame_ = sprite.empty() ? &SpriteAtlas::shared().white()
                                : &SpriteAtlas::shared().resolve(sprite);
        frameName_ = sprite;
    }
    return frame_;
}

void UIImage::draw(const UIDrawContext& ctx) {
    Texture* tex = nullptr;
    SpriteFrame picture;  // a texture is drawn as one whole, opaque or not
    const SpriteFrame* f = &picture;
    float aspect = 0;
    if (!texture.empty()) {
        auto* rs = engine().system<RenderSystem>();
        tex = rs ? rs->findTexture(texture) : nullptr;
        if (!tex || tex->width() == 0) return;
        // With flipped rows v runs from 1 down to 0, otherwise from 0 up to 1.
        picture.v0 = tex->flippedRows() ? 1.0f : 0.0f;  // v from the top
        picture.v1 = 1 - picture.v0;
        aspect = static_cast<float>(tex->width()) / static_cast<float>(tex->height());
    } else {
        f = frame();
        tex = &GraphicsDevice::get().atlasTexture(f->page);
        if (!sprite.empty() && f->height > 0)
            aspect = static_cast<float>(f->width) / static_cast<float>(f->height);
    }
    UIRect r = ctx.rect;
    // The aspect stays 0 for a plain rectangle, which therefore fills its element even with
    // keepAspect set.
    if (keepAspect && aspect > 0) {
        // The largest fit, centred: a square picture in a 200 by 100 rectangle gets w = 100, h =
        // 100 and moves 50 to the right.
        float w = std::min(r.width, r.height * aspect), h = w / aspect;
        r = {r.x + (r.width - w) / 2, r.y + (r.height - h) / 2, w, h};
    }
    float fill = std::clamp(filled, 0.0f, 1.0f);
    if (fill <= 0) return;
    float x0 = r.x, x1 = r.x + r.width, y0 = r.y, y1 = r.y + r.height;
    // Only the edge opposite the origin moves: at width 200 and fill 0.25, a bar from the right
    // spans x1 - 50 to x1.
    float left = fillOrigin == FillOrigin::Left ? x0 : x1 - r.width * fill;
    float right = fillOrigin == FillOrigin::Left ? x0 + r.width * fill : x1;
    SpritePiece pieces[SpritePieces::kMost];
    float scale = ctx.toScreen.scale();
    // An area, hence the scale twice.
    float onScreen = r.width * r.height * scale * scale;
    int n = SpritePieces::cut(*f, x0, y0, x1, y1, left, right, onScreen, pieces);
    if (n == 0) return;
    auto at = [&](float x, float y) {
        Vec2 p = ctx.toScreen.apply({x, y});
        return Vec3{p.x, p.y, 0};
    };
    // Makes room for n quads of four vertices each; the loop must write them all.
    QuadVertex* v = ctx.list.add(tex, {0, 0, 0, ctx.sequence}, static_cast<std::uint32_t>(n));
    Color color = drawnColor(ctx.alpha);
    for (int i = 0; i < n; ++i, v += 4) {
        const SpritePiece& q = pieces[i];
        const Vec3 corners[4] = {at(q.x0, q.y0), at(q.x1, q.y0), at(q.x1, q.y1), at(q.x0, q.y1)};
        DrawList::quad(v, corners, q.u0, q.v0, q.u1, q.v1, color);
        if (q.opaque) DrawList::markOpaque(v);
    }
}

}  // namespace nl
