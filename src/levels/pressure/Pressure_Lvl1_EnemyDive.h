#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

// How an attacking book reaches the dreamer: it leaves its circle, hangs still for a moment (its
// animation shakes it, so the player sees which books are coming), then glides straight at the
// centre it circled at a speed the player can catch. Once it bites it leaves the physics, so
// that its eating animation always plays to the end.
class Pressure_Lvl1_EnemyDive : public Behaviour {
public:
    float windUp = 0.8f;
    float diveSpeed = 2.5f;

    static void describe(Describe<Pressure_Lvl1_EnemyDive>& d);

    void onPhysicsStep() override;
    void onTriggerEnter(Collider& other) override;

    bool eating() const { return eating_; }

private:
    float held_ = 0;
    bool eating_ = false;
};

}  // namespace nl
