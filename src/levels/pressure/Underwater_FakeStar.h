#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

// A harmless star for show: it pops away once the player has bumped into it and moved on.
class Underwater_FakeStar : public Behaviour {
public:
    static void describe(Describe<Underwater_FakeStar>&) {}

    void onCollisionExit(const Collision& collision) override;
};

}  // namespace nl
