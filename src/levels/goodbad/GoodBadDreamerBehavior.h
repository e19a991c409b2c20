#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

class GoodBadLevelManager;

// The hands cave's dreamer: touching it wins the level. Its collider is only switched on once
// the cave is cleared, so before that a touch does nothing.
class GoodBadDreamerBehavior : public Behaviour {
public:
    Ref<GoodBadLevelManager> LevelManager;

    static void describe(Describe<GoodBadDreamerBehavior>& d);

    void onTriggerEnter(Collider& other) override;
};

}  // namespace nl
