#include "platform/render/SpriteRenderer.h"

#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/CameraView.h"
#include "platform/render/DrawList.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/Texture.h"

namespace nl {

NL_COMPONENT(SpriteRenderer);

void SpriteRenderer::describe(Describe<SpriteRenderer>& d) {
    d.inherit<Renderable>();
    NL_FIELDS(d, sprite, color, flipX, flipY, texture, pixelsPerUnit, size);
}

const SpriteFrame* SpriteRenderer::frame() const {
    if (sprite.empty()) return nullptr;
    if (!frame_ || frameName_ != sprite) {
        frame_ = &SpriteAtlas::shared().resolve(sprite);
        frameName_ = sprite;
    }
    return frame_;
}

Vec2 SpriteRenderer::drawnSize() const {
    if (size.x != 0 || size.y != 0) return size;
    if (!texture.empty()) {
        auto* rs = engine().system<RenderSystem>();
        Texture* t = rs ? rs->findTexture(texture) : nullptr;
        float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
        return t ? Vec2{static_cast<float>(t->width()) / ppu, static_cast<float>(t->height()) / ppu}
                 : Vec2{};
    }
    const SpriteFrame* f = frame();
    return f ? f->worldSize() : Vec2{};
}

void SpriteRenderer::collect(DrawList& list, const CameraView& view) {
    Texture* tex = nullptr;
    float u0, v0, u1, v1;  // (u0, v0) at the picture's bottom left
    Vec2 origin{0.5f, 0.5f};
    bool opaque = false;
    if (!texture.empty()) {
        auto* rs = engine().system<RenderSystem>();
        tex = rs ? rs->findTexture(texture) : nullptr;
        if (!tex || tex->width() == 0) return;
        u0 = 0, u1 = 1;
        v0 = tex->flippedRows() ? 0.0f : 1.0f;
        v1 = 1 - v0;
    } else {
        const SpriteFrame* f = frame();
        if (!f) return;
        tex = &GraphicsDevice::get().atlasTexture(f->page);
        u0 = f->u0, u1 = f->u1, v0 = f->v1, v1 = f->v0;
        origin = f->origin;
        opaque = f->opaque;
    }
    Vec2 s = drawnSize();
    float xl = -origin.x * s.x, xr = (1 - origin.x) * s.x;
    float yb = -origin.y * s.y, yt = (1 - origin.y) * s.y;
    if (flipX) {  // mirrored about the origin
        std::swap(u0, u1);
        std::swap(xl, xr);
        xl = -xl, xr = -xr;
    }
    if (flipY) {
        std::swap(v0, v1);
        std::swap(yb, yt);
        yb = -yb, yt = -yt;
    }
    Transform& t = transform();
    Vec3 p = t.position(), sc = t.worldScale();
    Quat r = t.rotation();
    auto corner = [&](float x, float y) { return p + r.rotate({x * sc.x, y * sc.y, 0}); };
    const Vec3 corners[4] = {corner(xl, yb), corner(xr, yb), corner(xr, yt), corner(xl, yt)};
    QuadVertex* v = list.add(tex, {sortingLayer.value, order, view.depthOf(p), sequence()}, 1);
    DrawList::quad(v, corners, u0, v0, u1, v1, color);
    if (opaque) DrawList::markOpaque(v);
}

}  // namespace nl
