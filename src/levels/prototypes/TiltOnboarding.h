#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

// A trigger on the way of the first tilt: whatever moves into it takes the animated tilt hint
// away, and the trigger with it.
class TiltOnboarding : public Behaviour {
public:
    Ref<SceneObject> TiltAnimatedObject;

    static void describe(Describe<TiltOnboarding>& d);

    void onTriggerEnter(Collider& other) override;
};

}  // namespace nl
