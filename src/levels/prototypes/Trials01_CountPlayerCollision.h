#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

// Added to every star of the star trial: each new touch of the player counts, the same star
// again too.
class Trials01_CountPlayerCollision : public Behaviour {
public:
    static void describe(Describe<Trials01_CountPlayerCollision>& d);

    void onTriggerEnter(Collider& other) override;
};

}  // namespace nl
