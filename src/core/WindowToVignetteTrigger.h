#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

// The open window of a completed house's bedroom: back to the dream map, or, from the last house
// while the credits have not been seen, on to the ending.
class WindowToVignetteTrigger : public Behaviour {
public:
    bool exitsToCredits = false;

    static void describe(Describe<WindowToVignetteTrigger>& d);

    void onTriggerEnter(Collider& other) override;
};

}  // namespace nl
