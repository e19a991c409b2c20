#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"
#include "platform/ui/Translatable.h"

namespace nl {

// A cave creature the player must not bump: a bump wakes the dreamer into a bad end (the
// dreamer's "Lose" animation), which restarts the level.
class Goodbad_Lvl2_EnemyBehavior : public Behaviour {
public:
    std::string lossLine =
        translatable("You bumped the bat and it woke the child. Fly around the bats!");

    static void describe(Describe<Goodbad_Lvl2_EnemyBehavior>& d);

    void onCollisionEnter(const Collision& collision) override;
};

}  // namespace nl
