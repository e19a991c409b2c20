#pragma once
#include "platform/core/Describe.h"

namespace nl {

// The part of its target a camera draws into, in fractions from the bottom left.
struct ViewportRect {
    float x = 0, y = 0, width = 1, height = 1;

    static void describe(Describe<ViewportRect>& d) { NL_FIELDS(d, x, y, width, height); }
};

}  // namespace nl
