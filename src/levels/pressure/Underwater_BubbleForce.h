#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"
#include "platform/core/Vec3.h"

namespace nl {

// A column of bubbles that pushes the player, and balloons half as hard, while they are in it.
class Underwater_BubbleForce : public Behaviour {
public:
    Vec3 force;
    bool impulseMode = false;

    static void describe(Describe<Underwater_BubbleForce>& d);

    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
};

}  // namespace nl
