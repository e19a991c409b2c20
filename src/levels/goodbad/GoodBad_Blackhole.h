#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

// The laser level's second way out: with all three points it swallows the player and the level is
// won a moment later.
class GoodBad_Blackhole : public Behaviour {
public:
    static void describe(Describe<GoodBad_Blackhole>&) {}

    void onTriggerEnter(Collider& other) override;

private:
    Routine LoadNextLevel(float sec);
};

}  // namespace nl
