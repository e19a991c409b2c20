#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"
#include "platform/ui/Translatable.h"

namespace nl {

class Animator;

// A book of the pressure waves. The player's touch bursts it into paper and pushes the shelves
// back; reaching the dreamer, it eats the child, and its eating animation reloads the level.
class PressureEnemy : public Behaviour {
public:
    std::string lossLine =
        translatable("A book reached the child. Burst the books before they get there!");
    Ref<SceneObject> PaperFx;
    Ref<Animator> EnemyAnimator;

    static void describe(Describe<PressureEnemy>& d);

    void onFirstFrame() override;
    void onCollisionEnter(const Collision& collision) override;
    void onTriggerEnter(Collider& other) override;

    // Called by the book's animations.
    void ReloadLevel();
    void LerpToDreamer();
    void DisappearDreamer();
    void StartRotating();

private:
    void Die();
    // Destroyed only at the end of the frame: a second touch in the meantime must not count it
    // again.
    bool dying_ = false;
};

}  // namespace nl
