#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

// A goal of the candy jar chase that completes the level without clearing the checkpoint: the
// dreamer reaching it stops the world and plays the goal's animation ("Reached" on its own
// animator), which ends by calling CompleteLevel.
class GoodBad_lvl3Win : public Behaviour {
public:
    static void describe(Describe<GoodBad_lvl3Win>& d);

    void onTriggerEnter(Collider& other) override;

    void CompleteLevel();
};

}  // namespace nl
