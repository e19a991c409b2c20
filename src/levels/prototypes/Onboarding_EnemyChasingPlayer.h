#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

class Body;

// The onboarding's chaser: it pulls itself toward the player, harder the farther away it is, and
// faces the way it goes.
class Onboarding_EnemyChasingPlayer : public Behaviour {
public:
    Ref<Body> rb2D;
    Ref<SceneObject> onboardingPlayer;
    float SlowDownSpeed = 0;  // the pull per unit of distance

    static void describe(Describe<Onboarding_EnemyChasingPlayer>& d);

    void onFirstFrame() override;
    void onPhysicsStep() override;
};

}  // namespace nl
