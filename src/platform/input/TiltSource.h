#pragma once

namespace nl {

// Where a desktop's tilt reading comes from, in the order of preference.
enum class TiltSource { ControllerSensor, ControllerStick, MouseDrag, Keys, None };

}  // namespace nl
