/*
 * Turns a bump by the player into a loss by noting the loss line, starting the dreamer's losing
 * animation, and giving a sound and a vibration. The game state is not changed here; that is left
 * to what follows the animation.
 */
#include "levels/goodbad/Goodbad_Lvl2_EnemyBehavior.h"

#include "actors/Dreamer.h"
#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Device.h"
#include "platform/physics/Collision.h"

namespace nl {

NL_COMPONENT(Goodbad_Lvl2_EnemyBehavior);

void Goodbad_Lvl2_EnemyBehavior::describe(Describe<Goodbad_Lvl2_EnemyBehavior>& d) {
    NL_FIELDS(d, lossLine);
}

void Goodbad_Lvl2_EnemyBehavior::onCollisionEnter(const Collision& collision) {
    if (!collision.otherObject || collision.otherObject->tag() != "Player") return;
    GameManager* gm = GameManager::ins.get();
    if (gm) gm->NoteLoss(lossLine);
    // The dreamer is reached through the game manager, so without one only the sound and the
    // vibration remain.
    if (Dreamer* dreamer = gm ? gm->dreamer.get() : nullptr)
        if (Animator* animator = dreamer->DreamerAnimator.get()) animator->setTrigger("Lose");
    if (AudioManager* audio = AudioManager::instance.get()) audio->Play("dreamerdeath", false);
    engine().system<Device>()->vibrate();
}

}  // namespace nl
