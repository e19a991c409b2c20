#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

// The shield waiting in the room: the player flying into it takes up the shield, which starts
// the wave. The player chooses when.
class Pressure_Lvl1_ShieldPickUp : public Behaviour {
public:
    Ref<SceneObject> Shield;
    Ref<SceneObject> Hint;  // optional: the words that say where to go first

    static void describe(Describe<Pressure_Lvl1_ShieldPickUp>& d);

    void onTriggerEnter(Collider& other) override;

private:
    bool taken_ = false;
};

}  // namespace nl
