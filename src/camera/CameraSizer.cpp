/*
 * Compares the screen's aspect ratio with the layout's on the first frame and, if the screen is
 * narrower, enlarges the camera's size or field of view.
 */
#include "camera/CameraSizer.h"

#include <cmath>
#include <numbers>

#include "platform/core/TypeRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

namespace nl {

NL_COMPONENT(CameraSizer);

void CameraSizer::describe(Describe<CameraSizer>& d) {
    NL_FIELDS(d, developmentWidth, developmentHeight);
}

void CameraSizer::onFirstFrame() {
    // Runs once only: the fit scales the camera's current value, so a second pass would widen it
    // again.
    Camera* camera = getComponent<Camera>();
    if (!camera || developmentHeight == 0 || Screen::height() == 0) return;
    float d = static_cast<float>(developmentWidth) / static_cast<float>(developmentHeight);
    float s = static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
    if (s >= d) return;
    if (camera->orthographic)
        camera->orthographicSize = FittedOrthographicSize(camera->orthographicSize, d, s);
    else
        camera->fieldOfView = FittedFieldOfView(camera->fieldOfView, d, s);
}

float CameraSizer::FittedOrthographicSize(float size, float developmentAspect, float screenAspect) {
    // Size 5 laid out at 2960 by 1440 becomes about 5.78 on a 16:9 screen.
    return developmentAspect * size / screenAspect;
}

// Keeps the horizontal angle of view that the layout had at its own aspect ratio.
float CameraSizer::FittedFieldOfView(float degrees, float developmentAspect, float screenAspect) {
    constexpr float pi = std::numbers::pi_v<float>;
    // Degrees times pi / 360 is half the vertical angle in radians.
    float halfHorizontal = std::atan(developmentAspect * std::tan(degrees * pi / 360.0f));
    return 2.0f * std::atan(std::tan(halfHorizontal) / screenAspect) * 360.0f / (2.0f * pi);
}

}  // namespace nl
