#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"
#include "platform/ui/Translatable.h"

namespace nl {

// The onboarding's player: the shield pick-up arms it; the chaser caught before that loses the
// onboarding, after it wins it.
class OnBoarding_playerBehavior : public Behaviour {
public:
    Ref<SceneObject> Shield;
    bool Shielded = false;
    std::string lossLine = translatable("The nightmare was too strong. Pick up the shield first!");

    static void describe(Describe<OnBoarding_playerBehavior>& d);

    void onTriggerEnter(Collider& other) override;
};

}  // namespace nl
