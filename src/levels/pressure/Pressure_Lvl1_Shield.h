#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

// The shield the player takes up to start the wave: the first time it is shown it settles on the
// player and lets the books loose.
class Pressure_Lvl1_Shield : public Behaviour {
public:
    static void describe(Describe<Pressure_Lvl1_Shield>&) {}

    void onFirstFrame() override;
};

}  // namespace nl
