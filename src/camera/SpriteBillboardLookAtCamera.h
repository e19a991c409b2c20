#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"
#include "platform/core/Quat.h"

namespace nl {

// Keeps an object turned toward the main camera.
class SpriteBillboardLookAtCamera : public Behaviour {
public:
    static void describe(Describe<SpriteBillboardLookAtCamera>&) {}

    void onFrame() override;

    // The rotation whose forward axis (+z) is `forward` and whose up axis leans toward `up`.
    static Quat LookRotation(Vec3 forward, Vec3 up);
};

}  // namespace nl
