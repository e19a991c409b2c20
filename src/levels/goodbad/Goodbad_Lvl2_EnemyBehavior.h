#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

// A cave creature the player must not bump: a bump wakes the dreamer into a bad end (the
// dreamer's "Lose" animation), which restarts the level.
class Goodbad_Lvl2_EnemyBehavior : public Behaviour {
public:
    static void describe(Describe<Goodbad_Lvl2_EnemyBehavior>&) {}

    void onCollisionEnter(const Collision& collision) override;
};

}  // namespace nl
