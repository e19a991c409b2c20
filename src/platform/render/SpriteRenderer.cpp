/*
 * Turns a sprite or texture into textured quads for a draw list. Drawing starts in `collect`,
 * which picks the picture, places its rectangle about the origin and lets `SpritePieces::cut`
 * divide it, then moves each piece into the world. The picture's size comes from `drawnSize`, and
 * both share the atlas frame that `frame` caches.
 */
#include "platform/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/CameraView.h"
#include "platform/render/DrawList.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpritePieces.h"
#include "platform/render/Texture.h"

namespace nl {

NL_COMPONENT(SpriteRenderer);

void SpriteRenderer::describe(Describe<SpriteRenderer>& d) {
    d.inherit<Renderable>();
    NL_FIELDS(d, sprite, color, flipX, flipY, texture, pixelsPerUnit, size);
}

const SpriteFrame* SpriteRenderer::frame() const {
    if (sprite.empty()) return nullptr;
    // `sprite` is public and may change between calls, so the cached frame counts only while the
    // name it was found for still matches.
    if (!frame_ || frameName_ != sprite) {
        frame_ = &SpriteAtlas::shared().resolve(sprite);
        frameName_ = sprite;
    }
    return frame_;
}

Vec2 SpriteRenderer::drawnSize() const {
    // One non-zero component is enough for `size` to be taken whole: (3, 0) gives a height of 0,
    // not the picture's own.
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
    // Its default opaque area is empty, so `cut` returns a single blended piece.
    SpriteFrame picture;  // a texture is drawn as one whole, opaque or not
    const SpriteFrame* f = &picture;
    if (!texture.empty()) {
        auto* rs = engine().system<RenderSystem>();
        tex = rs ? rs->findTexture(texture) : nullptr;
        if (!tex || tex->width() == 0) return;
        picture.v0 = tex->flippedRows() ? 1.0f : 0.0f;  // v from the top
        picture.v1 = 1 - picture.v0;
    } else {
        f = frame();
        if (!f) return;
        tex = &GraphicsDevice::get().atlasTexture(f->page);
    }
    Vec2 s = drawnSize();
    // With origin.x 0.25 and a width of 4, the sprite runs from -1 to 3.
    float xl = -f->origin.x * s.x, xr = (1 - f->origin.x) * s.x;
    float yb = -f->origin.y * s.y, yt = (1 - f->origin.y) * s.y;
    Transform& t = transform();
    Vec3 p = t.position(), sc = t.worldScale();
    // Pixels per world unit at the object's depth: 1080 pixels over a half height of 5 give 108. A
    // 2 by 1 sprite then covers 23328 pixels, under `kLeastOpaquePixels`, so it stays in one
    // piece.
    float pixelsPerUnit = static_cast<float>(view.pixelHeight) /
                          (2 * std::max(view.halfHeightAt(view.depthOf(p)), 1e-6f));
    float onScreen = std::abs(s.x * s.y * sc.x * sc.y) * pixelsPerUnit * pixelsPerUnit;
    SpritePiece pieces[SpritePieces::kMost];
    int n = SpritePieces::cut(*f, xl, yb, xr, yt, xl, xr, onScreen, pieces);
    if (n == 0) return;
    Quat r = t.rotation();
    // Flipped, the sprite is mirrored about its origin.
    float fx = flipX ? -1.0f : 1.0f, fy = flipY ? -1.0f : 1.0f;
    // Only positions are negated by a flip; texture coordinates stay with their corners, which
    // mirrors the picture.
    auto corner = [&](float x, float y) { return p + r.rotate({fx * x * sc.x, fy * y * sc.y, 0}); };
    QuadVertex* v = list.add(tex, {sortingLayer.value, order, view.depthOf(p), sequence()},
                             static_cast<std::uint32_t>(n));
    // Each piece takes four vertices of the block reserved above.
    for (int i = 0; i < n; ++i, v += 4) {
        const SpritePiece& q = pieces[i];
        const Vec3 corners[4] = {corner(q.x0, q.y0), corner(q.x1, q.y0), corner(q.x1, q.y1),
                                 corner(q.x0, q.y1)};
        DrawList::quad(v, corners, q.u0, q.v0, q.u1, q.v1, color);
        if (q.opaque) DrawList::markOpaque(v);
    }
}

}  // namespace nl
