#include "platform/ui/UIImage.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/DrawList.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/Texture.h"
#include "platform/ui/UIDrawContext.h"

namespace nl {

NL_COMPONENT(UIImage);

void UIImage::describe(Describe<UIImage>& d) {
    d.inherit<UIGraphic>();
    NL_FIELDS(d, sprite, filled, fillOrigin, keepAspect, texture);
}

const SpriteFrame* UIImage::frame() const {
    if (!frame_ || frameName_ != sprite) {
        frame_ = sprite.empty() ? &SpriteAtlas::shared().white()
                                : &SpriteAtlas::shared().resolve(sprite);
        frameName_ = sprite;
    }
    return frame_;
}

void UIImage::draw(const UIDrawContext& ctx) {
    Texture* tex = nullptr;
    float u0, v0, u1, v1, aspect = 0;  // (u0, v0) at the bottom left
    bool opaque = false;
    if (!texture.empty()) {
        auto* rs = engine().system<RenderSystem>();
        tex = rs ? rs->findTexture(texture) : nullptr;
        if (!tex || tex->width() == 0) return;
        u0 = 0, u1 = 1, v0 = tex->flippedRows() ? 0.0f : 1.0f, v1 = 1 - v0;
        aspect = static_cast<float>(tex->width()) / static_cast<float>(tex->height());
    } else {
        const SpriteFrame* f = frame();
        tex = &GraphicsDevice::get().atlasTexture(f->page);
        u0 = f->u0, u1 = f->u1, v0 = f->v1, v1 = f->v0;
        opaque = f->opaque;
        if (!sprite.empty() && f->height > 0)
            aspect = static_cast<float>(f->width) / static_cast<float>(f->height);
    }
    UIRect r = ctx.rect;
    if (keepAspect && aspect > 0) {
        float w = std::min(r.width, r.height * aspect), h = w / aspect;
        r = {r.x + (r.width - w) / 2, r.y + (r.height - h) / 2, w, h};
    }
    float fill = std::clamp(filled, 0.0f, 1.0f);
    if (fill <= 0) return;
    float x0 = r.x, x1 = r.x + r.width;
    if (fillOrigin == FillOrigin::Left) {
        x1 = r.x + r.width * fill;
        u1 = u0 + (u1 - u0) * fill;
    } else {
        x0 = x1 - r.width * fill;
        u0 = u1 - (u1 - u0) * fill;
    }
    auto at = [&](float x, float y) {
        Vec2 p = ctx.toScreen.apply({x, y});
        return Vec3{p.x, p.y, 0};
    };
    float y0 = r.y, y1 = r.y + r.height;
    const Vec3 corners[4] = {at(x0, y0), at(x1, y0), at(x1, y1), at(x0, y1)};
    QuadVertex* v = ctx.list.add(tex, {0, 0, 0, ctx.sequence}, 1);
    DrawList::quad(v, corners, u0, v0, u1, v1, drawnColor(ctx.alpha));
    if (opaque) DrawList::markOpaque(v);
}

}  // namespace nl
