#pragma once
#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

class Animator;

// A group of books of one wave: its books attack together, and the last of them to go clears the
// group, which then picks the next group, clears the wave or wins the level.
class Pressure_Lvl1_EnemyGroupSetting : public Behaviour {
public:
    std::int32_t EnemyMass = 4;
    Ref<Animator> WaveClearAnimator;

    static void describe(Describe<Pressure_Lvl1_EnemyGroupSetting>& d);

    void SetTriggerForAllChildren();
    // Called by a book of the group while it is being destroyed (it is still a child then).
    void CheckChildrenCount();
};

}  // namespace nl
