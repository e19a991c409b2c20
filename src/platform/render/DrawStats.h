#pragma once
#include <string>
#include <vector>

namespace nl {

// What one rendered frame cost the GPU side.
struct DrawStats {
    int drawCalls = 0;
    int quads = 0;
    int cameras = 0;
    // The pixels the frame's quads covered, in screen areas: 1 is every pixel of the screen
    // shaded once. On a phone's GPU this, not the number of quads, is what a frame costs.
    double fill = 0;
    // The same for each pass in drawing order: the cameras by their objects' names, then "UI".
    struct PassFill {
        std::string name;
        double fill = 0;
    };
    std::vector<PassFill> passes;

    // The fill and each pass's, as "2.31 (Main Camera 1.04, UI 1.27)".
    std::string fillText() const;
};

}  // namespace nl
