#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

// Marks the nightmare figure of a bedroom. It notices the player passing and leaves the reaction
// to the bedroom's own animations.
class Bedroom_Nightmare : public Behaviour {
public:
    static void describe(Describe<Bedroom_Nightmare>&) {}

    void onTriggerEnter(Collider& other) override;
};

}  // namespace nl
