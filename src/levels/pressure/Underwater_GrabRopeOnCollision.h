#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

class HingeJoint;
class Underwater_BalloonHappy;

// The end of a balloon's string: the player flying into it takes the balloon along, one at a time.
class Underwater_GrabRopeOnCollision : public Behaviour {
public:
    Ref<HingeJoint> joint;
    Ref<Underwater_BalloonHappy> underwater_BalloonHappy;

    static void describe(Describe<Underwater_GrabRopeOnCollision>& d);

    void onFirstFrame() override;
    void onTriggerEnter(Collider& other) override;
};

}  // namespace nl
