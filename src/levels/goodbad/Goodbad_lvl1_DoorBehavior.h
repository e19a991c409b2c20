#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

// The laser level's door: with all three points it opens for the player, and its opening
// animation ends by completing the level.
class Goodbad_lvl1_DoorBehavior : public Behaviour {
public:
    static void describe(Describe<Goodbad_lvl1_DoorBehavior>& d);

    void onTriggerEnter(Collider& other) override;

    void CompleteLevel();
};

}  // namespace nl
