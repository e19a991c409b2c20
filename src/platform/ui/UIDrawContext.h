#pragma once
#include "platform/core/Color.h"
#include "platform/ui/Affine2.h"
#include "platform/ui/UIRect.h"

namespace nl {

class DrawList;

// Where one UI element is being drawn: its rectangle (canvas units), the map from those units to
// screen pixels, and the alpha of the groups above it.
struct UIDrawContext {
    DrawList& list;
    Affine2 toScreen;
    UIRect rect;
    float alpha = 1;
    std::uint32_t sequence = 0;
};

}  // namespace nl
