#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

class Animator;
class LevelTransition;

// On the child of a dream: drifts toward the player from the start, keeps pace once far behind,
// and when the player first touches it the child is saved and the dream may turn bad.
class FollowPlayer : public Behaviour {
public:
    Ref<LevelTransition> DreamChangeToBad;
    float speed = 2;
    float minStoppingDistance = 1;
    float maxStoppingDistance = 3;
    Ref<SceneObject> target;
    bool follow = false;
    Ref<Animator> animator;

    static void describe(Describe<FollowPlayer>& d);

    void onFirstFrame() override;
    void onPhysicsStep() override;
    void onTriggerEnter(Collider& other) override;

    void SetFollowing();
};

}  // namespace nl
