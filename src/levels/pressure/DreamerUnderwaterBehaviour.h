#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

class Body;

// The dreamer of the flooded room: its animation keeps its body in the water's simulation while
// it floats.
class DreamerUnderwaterBehaviour : public Behaviour {
public:
    Ref<Body> rb;
    bool floating = false;

    static void describe(Describe<DreamerUnderwaterBehaviour>& d);

    void onFirstFrame() override;
    void onPhysicsStep() override;

    // Called by the dreamer's animations.
    void FloatUpAnimation();
    void ChangeRigidbodyStatus();
};

}  // namespace nl
