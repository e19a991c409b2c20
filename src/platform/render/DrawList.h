#pragma once
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vec3.h"
#include "platform/render/DrawRun.h"
#include "platform/render/Mat4.h"
#include "platform/render/QuadVertex.h"
#include "platform/render/SortKey.h"

namespace nl {

class Texture;

// The quads of one camera's (or one canvas's) picture, gathered from the renderers, put in
// drawing order and merged into runs of one texture and one shader.
class DrawList {
public:
    void clear();
    bool empty() const { return items_.empty(); }

    // Room for `quads` quads drawn with `texture`; write their corners at once (the pointer does
    // not survive the next call).
    QuadVertex* add(Texture* texture, const SortKey& key, std::uint32_t quads);

    // Sorted by key (or kept in the order added), merged into runs; quads of alpha 0 and quads
    // wholly outside the view of `viewProjection` are left out.
    void finish(bool sort, const Mat4& viewProjection, std::vector<QuadVertex>& vertices,
                std::vector<DrawRun>& runs);

    // Corners bottom left, bottom right, top right, top left; (u0, v0) goes with the bottom left.
    static void quad(QuadVertex* v, const Vec3 (&corners)[4], float u0, float v0, float u1,
                     float v1, Color color, float sdfSmoothing = -1);
    // Says that the quad's texels are all opaque (a sprite without transparent pixels).
    static void markOpaque(QuadVertex* v);
    // Opaque texels in a colour of full alpha: the quad hides whatever is under it.
    static bool opaque(const QuadVertex* corners);

private:
    static bool invisible(const QuadVertex* corners);
    struct Item {
        SortKey key;
        Texture* texture;
        std::uint32_t firstVertex;
        std::uint32_t quadCount;
    };
    std::vector<Item> items_;
    std::vector<QuadVertex> staging_;
};

}  // namespace nl
