#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

// On the candy jar hand's animated child: its death animation ends the chase as won, its
// "DreamerDie" animation as lost.
class Goodbad_lvl3_HandBehavior : public Behaviour {
public:
    static void describe(Describe<Goodbad_lvl3_HandBehavior>& d);

    void LevelComplete();
    void LevelLose();
};

}  // namespace nl
