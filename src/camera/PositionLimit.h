#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

// Keeps an object inside a rectangle, after everything else has moved it in the frame.
class PositionLimit : public Behaviour {
public:
    float xMin = 0, yMin = 0, xMax = 0, yMax = 0;

    static void describe(Describe<PositionLimit>& d);

    void onLateFrame() override;
};

}  // namespace nl
