#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

class Body;

// Keeps a body afloat: a steady push every physics step.
class UpwardForce : public Behaviour {
public:
    Ref<Body> rb;
    float yForce = 0;
    float xForce = 0;

    static void describe(Describe<UpwardForce>& d);

    void onFirstFrame() override;
    void onPhysicsStep() override;
};

}  // namespace nl
