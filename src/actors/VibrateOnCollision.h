#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

// A short buzz of the device when the player bumps into the object.
class VibrateOnCollision : public Behaviour {
public:
    static void describe(Describe<VibrateOnCollision>&) {}

    void onCollisionEnter(const Collision& collision) override;
};

}  // namespace nl
