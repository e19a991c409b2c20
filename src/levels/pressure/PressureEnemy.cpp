/*
 * Decides how a pressure book ends. A collision with the player goes to Die, which counts the
 * kill, informs the group and the level manager, and destroys the book. A trigger contact with the
 * dreamer only starts the eating animation and notes the loss; the methods registered in describe
 * carry out the rest when they are called. Once dying_ is set, neither contact has any further
 * effect.
 */
#include "levels/pressure/PressureEnemy.h"

#include "actors/Dreamer.h"
#include "actors/Player.h"
#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "levels/pressure/PressureLevelManager.h"
#include "levels/pressure/PressureLevelRotateAround.h"
#include "levels/pressure/Pressure_Lvl1_EnemyGroupSetting.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Device.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

namespace nl {

NL_COMPONENT(PressureEnemy);

void PressureEnemy::describe(Describe<PressureEnemy>& d) {
    NL_FIELDS(d, PaperFx, EnemyAnimator, lossLine);
    d.op("ReloadLevel", &PressureEnemy::ReloadLevel)
        .op("LerpToDreamer", &PressureEnemy::LerpToDreamer)
        .op("DisappearDreamer", &PressureEnemy::DisappearDreamer)
        .op("StartRotating", &PressureEnemy::StartRotating);
}

void PressureEnemy::onFirstFrame() {
    // Replaces whatever the scene set in this field with the animator on the book itself.
    EnemyAnimator = getComponent<Animator>();
}

void PressureEnemy::onCollisionEnter(const Collision& collision) {
    if (!dying_ && collision.otherObject->compareTag("Player")) Die();
}

void PressureEnemy::Die() {
    // Set before anything else, so a further contact during the same frame finds the book already
    // dying.
    dying_ = true;
    if (AudioManager* audio = AudioManager::instance.get()) audio->Play("bookdies");
    engine().system<Device>()->vibrate();
    if (SceneObject* fx = PaperFx.get()) {
        Vec3 p = transform().position();
        engine().clone(*fx, Vec3{p.x, p.y, -10}, transform().rotation());
    }
    ++PressureLevelManager::EnemyKilled;
    // The group checks its children while this book is still one of them; the link is cut only
    // afterwards. Keep that order, as the check sees a different number once the book has left.
    if (SceneObject* group = object().parentObject())
        if (auto* setting = group->getComponent<Pressure_Lvl1_EnemyGroupSetting>())
            setting->CheckChildrenCount();
    // Destruction waits for the end of the frame, so leaving the parent here takes the book out of
    // the group's child count at once.
    transform().setParent(nullptr);
    if (PressureLevelManager* manager = PressureLevelManager::instance.get())
        manager->MoveWallsBack();
    engine().destroy(object());
}

// Nothing is reloaded here: the scene stays up while the animation plays, and ReloadLevel is a
// separate call.
void PressureEnemy::onTriggerEnter(Collider& other) {
    if (dying_ || !other.object().compareTag("Dreamer")) return;
    if (Animator* animator = EnemyAnimator.get()) animator->setTrigger("EatDreamer");
    GameManager* gm = GameManager::ins.get();
    if (gm) gm->NoteLoss(lossLine);
    if (Player* player = gm ? gm->player.get() : nullptr)
        if (Animator* animator = player->PlayerAnimator.get()) animator->setTrigger("DreamerDie");
    if (AudioManager* audio = AudioManager::instance.get()) audio->Play("dreamerdeath");
}

// The same level again, not an arrival: it opens where it starts, with no glide out of the
// picture the scene before took.
void PressureEnemy::ReloadLevel() {
    if (GameManager* gm = GameManager::ins.get()) gm->playTransition = false;
    engine().loadScene(engine().sceneName());
}

// Jumps in a single step to the dreamer's first child. The rotation is reset even when there is no
// dreamer to go to.
void PressureEnemy::LerpToDreamer() {
    GameManager* gm = GameManager::ins.get();
    Dreamer* dreamer = gm ? gm->dreamer.get() : nullptr;
    Transform* first = dreamer ? dreamer->transform().child(0) : nullptr;
    transform().setRotation(Quat::identity());
    if (first) transform().setPosition(first->position());
}

void PressureEnemy::DisappearDreamer() {
    GameManager* gm = GameManager::ins.get();
    if (Dreamer* dreamer = gm ? gm->dreamer.get() : nullptr) dreamer->Disappear();
}

// Does nothing on a book without the rotating component.
void PressureEnemy::StartRotating() {
    if (auto* rotate = getComponent<PressureLevelRotateAround>()) rotate->setEnabled(true);
}

}  // namespace nl
