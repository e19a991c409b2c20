#pragma once
#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

class Camera;

// Widens the camera once, on screens narrower than the layout's aspect ratio, so that nothing at
// the sides of a scene is cut off.
class CameraSizer : public Behaviour {
public:
    std::int32_t developmentWidth = 2960;
    std::int32_t developmentHeight = 1440;

    static void describe(Describe<CameraSizer>& d);

    void onFirstFrame() override;

    // The view that keeps the layout's width on a screen of aspect ratio `screenAspect`.
    static float FittedOrthographicSize(float size, float developmentAspect, float screenAspect);
    static float FittedFieldOfView(float degrees, float developmentAspect, float screenAspect);
};

}  // namespace nl
