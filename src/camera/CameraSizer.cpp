/*
 * Refits the camera when the screen's size differs from the one last fitted. Fit() first converts
 * the present view back to the layout's aspect, then on to the new one, so repeated fits don't
 * pile up.
 */
#include "camera/CameraSizer.h"

#include <algorithm>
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

void CameraSizer::onFrame() {
    if (Screen::width() != fittedWidth_ || Screen::height() != fittedHeight_) Fit();
}

void CameraSizer::Fit() {
    Camera* camera = getComponent<Camera>();
    // Leaving before the size is recorded lets onFrame() try again.
    if (!camera || developmentHeight == 0 || Screen::height() == 0) return;
    fittedWidth_ = Screen::width();
    fittedHeight_ = Screen::height();
    float d = static_cast<float>(developmentWidth) / static_cast<float>(developmentHeight);
    // A screen wider than the layout counts as the layout's own aspect, so the view is never
    // narrowed.
    float s = std::min(d, Screen::aspect());
    float was = fittedAspect_ > 0 ? fittedAspect_ : d;
    fittedAspect_ = s;
    if (s == was) return;
    // With a layout aspect of 2, size 5 becomes 6.25 at 1.6; a later change to 1.25 goes back to
    // 5, then to 8.
    if (camera->orthographic)
        camera->orthographicSize =
            FittedOrthographicSize(FittedOrthographicSize(camera->orthographicSize, was, d), d, s);
    else
        camera->fieldOfView =
            FittedFieldOfView(FittedFieldOfView(camera->fieldOfView, was, d), d, s);
}

float CameraSizer::FittedOrthographicSize(float size, float developmentAspect, float screenAspect) {
    return developmentAspect * size / screenAspect;
}

// Keeps the horizontal angle of view that the layout had at its own aspect ratio.
float CameraSizer::FittedFieldOfView(float degrees, float developmentAspect, float screenAspect) {
    constexpr float pi = std::numbers::pi_v<float>;
    float halfHorizontal = std::atan(developmentAspect * std::tan(degrees * pi / 360.0f));
    return 2.0f * std::atan(std::tan(halfHorizontal) / screenAspect) * 360.0f / (2.0f * pi);
}

}  // namespace nl
