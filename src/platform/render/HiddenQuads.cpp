/*
 * Trims a pass so that drawing starts at the topmost opaque quad filling the viewport. The cut
 * changes only the runs, which must be in draw order; the vertices stay, so quad indices remain
 * valid.
 */
#include "platform/render/HiddenQuads.h"

#include <algorithm>

#include "platform/render/DrawList.h"
#include "platform/render/QuadCoverage.h"
#include "platform/render/RenderPass.h"

namespace nl {

std::int64_t HiddenQuads::lastCover(const RenderPass& pass) {
    // Half a pixel short of the viewport is rounding, not a gap.
    double viewport = double(pass.width) * double(pass.height) - 0.5;
    // Searching from the end finds the topmost cover first, the one that hides the most.
    for (auto run = pass.runs.rbegin(); run != pass.runs.rend(); ++run) {
        if (run->blended || !run->texture) continue;
        for (std::uint32_t q = run->quadCount; q-- > 0;) {
            const QuadVertex* corners = &pass.vertices[(run->firstQuad + q) * 4];
            if (QuadCoverage::pixels(corners, pass.viewProjection, pass.width, pass.height) >=
                viewport)
                return run->firstQuad + q;
        }
    }
    return -1;
}

bool HiddenQuads::dropCovered(RenderPass& pass) {
    std::int64_t cover = lastCover(pass);
    if (cover < 0) return false;
    auto first = static_cast<std::uint32_t>(cover);
    std::erase_if(pass.runs,
                  [first](const DrawRun& r) { return r.firstQuad + r.quadCount <= first; });
    // A run holding the cover loses its head: cover 7 in quads 5 to 8 leaves first 7, count 2.
    if (!pass.runs.empty() && pass.runs.front().firstQuad < first) {
        DrawRun& r = pass.runs.front();
        r.quadCount -= first - r.firstQuad;
        r.firstQuad = first;
    }
    pass.clear = false;
    return true;
}

}  // namespace nl
