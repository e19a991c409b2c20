#include "platform/render/DrawList.h"

#include <algorithm>

#include "platform/render/QuadCoverage.h"

namespace nl {

namespace {
// Clamping first keeps the result within a byte, and adding 0.5 makes the cast round to nearest:
// 0.5 becomes 127.5 + 0.5 = 128.
std::uint8_t unit(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}
}  // namespace

void DrawList::clear() {
    items_.clear();
    staging_.clear();
}

QuadVertex* DrawList::add(Texture* texture, const SortKey& key, std::uint32_t quads) {
    auto first = static_cast<std::uint32_t>(staging_.size());
    staging_.resize(staging_.size() + quads * 4);
    items_.push_back({key, texture, first, quads});
    return staging_.data() + first;
}

void DrawList::finish(bool sort, const Mat4& viewProjection, std::vector<QuadVertex>& vertices,
                      std::vector<DrawRun>& runs) {
    if (sort)
        std::stable_sort(items_.begin(), items_.end(),
                         [](const Item& a, const Item& b) { return a.key < b.key; });
    vertices.clear();
    runs.clear();
    vertices.reserve(staging_.size());
    for (const Item& item : items_) {
        for (std::uint32_t q = 0; q < item.quadCount; ++q) {
            auto corners = staging_.begin() + item.firstVertex + q * 4;
            // Off the screen it would cost no fill, but it would split the runs around it.
            if (invisible(&*corners) || QuadCoverage::outside(&*corners, viewProjection)) continue;
            auto at = static_cast<std::uint32_t>(vertices.size() / 4);
            vertices.insert(vertices.end(), corners, corners + 4);
            // A run is drawn by one shader: a picture merged into a run of text would be shaded
            // by the dearer distance-field shader for every one of its pixels.
            bool text = corners->sdf != 0, blended = !opaque(&*corners);
            DrawRun* last = runs.empty() ? nullptr : &runs.back();
            if (last && last->texture == item.texture && last->text == text &&
                last->blended == blended)
                ++last->quadCount;
            else
                runs.push_back({item.texture, at, 1, text, blended});
        }
    }
}

bool DrawList::invisible(const QuadVertex* corners) {
    // Colours multiply premultiplied texels, so a quad of alpha 0 everywhere adds nothing; it is
    // left out before it costs fill or loads an atlas page (things faded out, say).
    return corners[0].a == 0 && corners[1].a == 0 && corners[2].a == 0 && corners[3].a == 0;
}

void DrawList::markOpaque(QuadVertex* v) {
    for (int i = 0; i < 4; ++i)
        v[i].opaque = 255;
}

bool DrawList::opaque(const QuadVertex* c) {
    for (int i = 0; i < 4; ++i)
        if (c[i].opaque != 255 || c[i].a != 255 || c[i].sdf != 0) return false;
    return true;
}

void DrawList::quad(QuadVertex* v, const Vec3 (&c)[4], float u0, float v0, float u1, float v1,
                    Color color, float sdfSmoothing) {
    std::uint8_t r = unit(color.r), g = unit(color.g), b = unit(color.b), a = unit(color.a);
    // A negative smoothing, the default, marks an ordinary picture; 0 still counts as a distance
    // field.
    std::uint8_t sdf = sdfSmoothing >= 0 ? 255 : 0;
    std::uint8_t smooth = sdfSmoothing >= 0 ? unit(sdfSmoothing) : 0;
    const float us[4] = {u0, u1, u1, u0};
    const float vs[4] = {v0, v0, v1, v1};
    for (int i = 0; i < 4; ++i)
        v[i] = {c[i].x, c[i].y, c[i].z, us[i], vs[i], r, g, b, a, sdf, smooth, 0, 0};
}

}  // namespace nl
