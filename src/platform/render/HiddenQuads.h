#pragma once
#include <cstdint>

namespace nl {

struct RenderPass;

// What need not be drawn because something opaque covers it: a full-screen backdrop or veil hides
// every layer under it, and on a phone's GPU each of those layers costs a screen of fill.
class HiddenQuads {
public:
    // Drops the quads under the last opaque quad that covers the pass's whole viewport, and the
    // clear; true if there is such a quad (then nothing drawn into that viewport before the pass
    // shows either).
    static bool dropCovered(RenderPass& pass);
    // The quad (an index into the pass's quads) of that cover, or -1.
    static std::int64_t lastCover(const RenderPass& pass);
};

}  // namespace nl
