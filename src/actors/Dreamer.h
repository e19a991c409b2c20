#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

class Animator;

// The sleeping child whose dream the level is. It registers with the game manager so that the
// levels and the camera find it, and dies (once) when an object with one of its deadly tags
// touches it; its death animation then restarts the level.
class Dreamer : public Behaviour {
public:
    Ref<SceneObject> deathFX;
    float deathFXsize = 1;
    bool destroy = false;
    std::vector<std::string> collisionTags;
    bool isAlive = true;
    Ref<Animator> DreamerAnimator;
    Ref<SceneObject> DreamerArm;

    static void describe(Describe<Dreamer>& d);

    void onFirstFrame() override;
    void onTriggerEnter(Collider& other) override;
    void onCollisionEnter(const Collision& collision) override;

    void KillDreamer();
    void Disappear();

protected:
    // The death's last step; level dreamers add their own ending.
    virtual void OnDreamerDeathSpecial();

private:
    void CheckDeadlyContact(const SceneObject& other);
    void ResetLevelAfterDeathAnim();
};

}  // namespace nl
