#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

// The candy jar chase's dreamer: her win animation calls StartButterflyEffect, which sends the
// hand (the parent of `Hand`) on its last lunge up to her.
class Goodbad_lvl3_DreamerBehavior : public Behaviour {
public:
    Ref<SceneObject> Hand;

    static void describe(Describe<Goodbad_lvl3_DreamerBehavior>& d);

    void StartButterflyEffect();
};

}  // namespace nl
