/*
 * Guards the laser level's exit: the player's entry is checked against the points the level
 * manager keeps, then the game pauses and the door and player animations start. The win itself
 * comes later, through the registered CompleteLevel.
 */
#include "levels/goodbad/Goodbad_lvl1_DoorBehavior.h"

#include "actors/Player.h"
#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "levels/goodbad/GoodBad_LaserEyeLevelManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Device.h"
#include "platform/physics/Collider.h"

namespace nl {

NL_COMPONENT(Goodbad_lvl1_DoorBehavior);

void Goodbad_lvl1_DoorBehavior::describe(Describe<Goodbad_lvl1_DoorBehavior>& d) {
    d.op("CompleteLevel", &Goodbad_lvl1_DoorBehavior::CompleteLevel);
}

void Goodbad_lvl1_DoorBehavior::onTriggerEnter(Collider& other) {
    // Tested only on entry: with 2 points the door ignores the player, who has to enter again
    // after taking the third.
    if (other.object().tag() != "Player" || GoodBad_LaserEyeLevelManager::Points() < 3) return;
    if (AudioManager* audio = AudioManager::instance.get()) audio->Play("dooropen");
    engine().system<Device>()->vibrate();
    if (GameManager* gm = GameManager::ins.get()) gm->Pause();
    if (Animator* animator = getComponent<Animator>()) animator->setTrigger("OpenDoor");
    if (Player* player = Player::ins.get())
        if (Animator* animator = player->PlayerAnimator.get()) animator->setTrigger("Shocked");
}

// Through the level manager's win, so the run's points are emptied with the level won.
void Goodbad_lvl1_DoorBehavior::CompleteLevel() {
    GoodBad_LaserEyeLevelManager::Win();
}

}  // namespace nl
