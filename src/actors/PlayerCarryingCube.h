#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

// An authored note on a player that carries cubes; nothing in the game reads it yet.
class PlayerCarryingCube : public Behaviour {
public:
    static void describe(Describe<PlayerCarryingCube>& d) { d.ignore("CarryingCubes"); }
};

}  // namespace nl
