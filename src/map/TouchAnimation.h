#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

class Animator;

// Something in a room that reacts when the player touches it; its reaction animation may end by
// leading on to the scene the game manager holds next.
class TouchAnimation : public Behaviour {
public:
    Ref<Animator> animator;

    static void describe(Describe<TouchAnimation>& d);

    void onFirstFrame() override;
    void onTriggerEnter(Collider& other) override;

    void LoadNextLevel();
};

}  // namespace nl
