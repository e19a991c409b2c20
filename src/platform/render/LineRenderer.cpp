/*
 * Turns a list of points into a strip of flat quads, one for each pair of neighbouring points. The
 * setters only edit the list; collect reads it afresh, brings the points into world space and
 * writes the quads into the draw list under a single sort key.
 */
#include "platform/render/LineRenderer.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/CameraView.h"
#include "platform/render/DrawList.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/SpriteAtlas.h"

namespace nl {

NL_COMPONENT(LineRenderer);

void LineRenderer::describe(Describe<LineRenderer>& d) {
    d.inherit<Renderable>();
    NL_FIELDS(d, points, useWorldSpace, width, color);
}

void LineRenderer::setPositionCount(int count) {
    points.resize(static_cast<std::size_t>(std::max(0, count)));
}

void LineRenderer::setPosition(int index, Vec3 point) {
    if (index >= 0 && index < positionCount()) points[static_cast<std::size_t>(index)] = point;
}

Vec3 LineRenderer::position(int index) const {
    return index >= 0 && index < positionCount() ? points[static_cast<std::size_t>(index)] : Vec3{};
}

void LineRenderer::collect(DrawList& list, const CameraView& view) {
    if (points.size() < 2 || width <= 0) return;
    std::vector<Vec3> world(points);
    if (!useWorldSpace)
        for (Vec3& p : world)
            p = transform().toWorld(p);
    // Every corner samples the centre of the white frame, so filtering cannot pull in neighbouring
    // texels and the colour stays plain.
    const SpriteFrame& white = SpriteAtlas::shared().white();
    float u = (white.u0 + white.u1) / 2, v = (white.v0 + white.v1) / 2;
    auto segments = static_cast<std::uint32_t>(world.size() - 1);
    Vec3 middle = (world.front() + world.back()) * 0.5f;
    QuadVertex* out =
        list.add(&GraphicsDevice::get().atlasTexture(),
                 {sortingLayer.value, order, view.depthOf(middle), sequence()}, segments);
    float half = width / 2;
    for (std::uint32_t i = 0; i < segments; ++i) {
        Vec3 a = world[i], b = world[i + 1];
        // The width is laid out in the XY plane, whatever the z of the points. With width 0.2, a
        // segment along +x gives n = (0, 0.1, 0), so the quad reaches 0.1 to either side.
        Vec2 d = (b - a).xy().normalized();
        Vec3 n{-d.y * half, d.x * half, 0};
        // A little overlap at the ends hides the seams between segments.
        Vec3 e = Vec3{d.x, d.y, 0} * (i + 1 < segments ? half * 0.5f : 0.0f);
        const Vec3 corners[4] = {a - n, b + e - n, b + e + n, a + n};
        DrawList::quad(out + i * 4, corners, u, v, u, v, color);
    }
}

}  // namespace nl
