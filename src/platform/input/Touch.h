#pragma once
#include "platform/core/Vec2.h"

namespace nl {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen. Positions are in pixels with the origin at the bottom left of the
// screen, as the cameras' screen points are. A touch is listed with Ended or Canceled for the one
// frame in which it was lifted, then it is gone.
struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;  // movement since the previous frame
    TouchPhase phase = TouchPhase::Began;

    bool down() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

}  // namespace nl
