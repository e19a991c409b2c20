#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

// Keeps the whole reference layout of its canvas on the screen, whatever the screen's shape: a
// screen narrower than the layout scales the canvas by the width, a wider one by the height. It is
// the canvas's twin of CameraSizer: with both, a button laid over a world object stays over it.
class CanvasSizer : public Behaviour {
public:
    static void describe(Describe<CanvasSizer>&) {}

    void onFirstFrame() override { Fit(); }
    // Every frame, as a desktop window may change its shape.
    void onFrame() override { Fit(); }

private:
    void Fit();
};

}  // namespace nl
