#pragma once

namespace nl {

// What one rendered frame cost the GPU side.
struct DrawStats {
    int drawCalls = 0;
    int quads = 0;
    int cameras = 0;
};

}  // namespace nl
