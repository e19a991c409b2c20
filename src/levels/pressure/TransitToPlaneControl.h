#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

// The touch zone at the balance level's dreamer: the player's first touch freezes the player and
// starts the lift onto the dreamer's head. Its first child is the marker that invites the touch.
class TransitToPlaneControl : public Behaviour {
public:
    bool entered = false;

    static void describe(Describe<TransitToPlaneControl>& d);

    void onTriggerEnter(Collider& other) override;
};

}  // namespace nl
