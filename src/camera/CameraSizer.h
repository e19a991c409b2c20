#pragma once
#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

class Camera;

// Widens the camera on screens narrower than the layout's aspect ratio, so that nothing at the
// sides of a scene is cut off: at the first frame, and again whenever the screen changes its
// shape (a phone turned, a window resized), so that the view is always a fresh load's.
class CameraSizer : public Behaviour {
public:
    std::int32_t developmentWidth = 2960;
    std::int32_t developmentHeight = 1440;

    static void describe(Describe<CameraSizer>& d);

    void onFirstFrame() override { Fit(); }
    void onFrame() override;

    // The view that keeps the layout's width on a screen of aspect ratio `screenAspect`.
    static float FittedOrthographicSize(float size, float developmentAspect, float screenAspect);
    static float FittedFieldOfView(float degrees, float developmentAspect, float screenAspect);

private:
    void Fit();

    // The aspect the camera is fitted for now (the layout's own until the first fit), so that a
    // refit undoes the last one first and the authored view is never lost.
    float fittedAspect_ = 0;
    int fittedWidth_ = 0, fittedHeight_ = 0;
};

}  // namespace nl
