/*
 * Trigger and collision contacts share one tag check, which leads to KillDreamer. That runs the
 * death once and ends in the virtual OnDreamerDeathSpecial, which here pauses the game. Restarting
 * is a separate step, registered by name in describe so that it can be called after the animation.
 */
#include "actors/Dreamer.h"

#include "core/GameManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Device.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

namespace nl {

NL_COMPONENT(Dreamer);

void Dreamer::describe(Describe<Dreamer>& d) {
    NL_FIELDS(d, deathFX, deathFXsize, destroy, collisionTags, isAlive, DreamerAnimator,
              DreamerArm);
    d.op("KillDreamer", &Dreamer::KillDreamer)
        .op("Disappear", &Dreamer::Disappear)
        .op("ResetLevelAfterDeathAnim", &Dreamer::ResetLevelAfterDeathAnim);
}

void Dreamer::onFirstFrame() {
    if (GameManager* gm = GameManager::ins.get()) gm->dreamer = this;
    DreamerAnimator = getComponent<Animator>();
    // The first child is taken as the arm; without children, DreamerArm keeps its earlier value.
    if (Transform* arm = transform().child(0)) DreamerArm = &arm->object();
}

void Dreamer::onTriggerEnter(Collider& other) {
    CheckDeadlyContact(other.object());
}

void Dreamer::onCollisionEnter(const Collision& collision) {
    if (collision.otherObject) CheckDeadlyContact(*collision.otherObject);
}

void Dreamer::CheckDeadlyContact(const SceneObject& other) {
    // The loop does not stop at a match: a tag listed twice calls KillDreamer twice, and isAlive
    // makes the second call do nothing. An empty list makes no contact deadly.
    for (const std::string& tag : collisionTags)
        if (other.tag() == tag) KillDreamer();
}

void Dreamer::KillDreamer() {
    if (!isAlive) return;
    // Cleared before the effects, so a further contact cannot repeat them.
    isAlive = false;
    if (SceneObject* fx = deathFX.get()) {
        SceneObject& clone = engine().clone(*fx, transform().position(), Quat::identity());
        clone.transform().setLocalScale({deathFXsize, deathFXsize, deathFXsize});
    }
    engine().system<Device>()->vibrate();
    // The losing animation is the death; its end reloads the level.
    if (Animator* animator = DreamerAnimator.get()) animator->setTrigger("Lose");
    OnDreamerDeathSpecial();
}

void Dreamer::OnDreamerDeathSpecial() {
    if (GameManager* gm = GameManager::ins.get()) gm->Pause();
}

void Dreamer::ResetLevelAfterDeathAnim() {
    if (GameManager* gm = GameManager::ins.get()) gm->RestartCurrentLevel();
}

void Dreamer::Disappear() {
    object().setActive(false);
    if (SceneObject* arm = DreamerArm.get()) arm->setActive(false);
}

}  // namespace nl
