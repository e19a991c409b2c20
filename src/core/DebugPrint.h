#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"
#include "platform/core/Vec2.h"

namespace nl {

// Logs the world gravity every frame, for tuning the tilt-gravity levels.
class DebugPrint : public Behaviour {
public:
    static void describe(Describe<DebugPrint>&) {}

    void onFrame() override;

    // "Physics 2D gravity (x, y) | 3d (x, y, z)". The game has only the 2D world; its gravity is
    // also what a 3D reading would show, with no depth component.
    static std::string Message(Vec2 gravity);
};

}  // namespace nl
