#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

class CandyJarHand;

// The line the player crosses to set the candy jar hand going.
class HandStartTrigger : public Behaviour {
public:
    Ref<CandyJarHand> hand;

    static void describe(Describe<HandStartTrigger>& d);

    void onTriggerEnter(Collider& other) override;
};

}  // namespace nl
