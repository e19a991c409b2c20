#pragma once
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/render/DrawRun.h"
#include "platform/render/Mat4.h"
#include "platform/render/QuadVertex.h"

namespace nl {

class RenderTexture;

// One camera's (or the UI's) part of a frame, gathered and ready for GL: where it goes, what
// clears it first, and its quads in drawing order.
struct RenderPass {
    std::string name;                 // the camera's object, or "UI"
    RenderTexture* target = nullptr;  // null: the screen
    bool clear = false;
    bool covered = false;  // an opaque quad hides what was in its viewport before
    Color clearColor;
    int x = 0, y = 0, width = 1, height = 1;  // the viewport, pixels of the target
    Mat4 viewProjection;
    std::vector<QuadVertex> vertices;
    std::vector<DrawRun> runs;
};

}  // namespace nl
