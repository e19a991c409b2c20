#pragma once
#include "platform/render/Mat4.h"
#include "platform/render/QuadVertex.h"

namespace nl {

struct RenderPass;

// How many pixels of its target a quad covers: the fill it costs, which is what a phone's GPU (or
// a software rasteriser) pays for, whatever the quad's colour or texture.
class QuadCoverage {
public:
    // The pixels of a viewport `width` x `height` covered by the quad whose four corners (in
    // drawing order, around its edge) start at `corners`: its projection clipped to the viewport.
    static double pixels(const QuadVertex* corners, const Mat4& viewProjection, int width,
                         int height);
    // True when the quad lies wholly beyond one edge of the view (or behind the eye), so that
    // nothing of it is drawn; a quicker test than counting its pixels.
    static bool outside(const QuadVertex* corners, const Mat4& viewProjection);
    // The pixels of every quad a pass draws.
    static double pixels(const RenderPass& pass);
};

}  // namespace nl
