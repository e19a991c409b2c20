/*
 * Handles a one-time touch by the player: it gives feedback, hides the marker child, disables the
 * player's collider, triggers the lift animation and pauses the player through GameManager.
 */
#include "levels/pressure/TransitToPlaneControl.h"

#include "actors/Player.h"
#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Device.h"
#include "platform/physics/Collider.h"

namespace nl {

NL_COMPONENT(TransitToPlaneControl);

void TransitToPlaneControl::describe(Describe<TransitToPlaneControl>& d) {
    NL_FIELD(d, entered);
    d.ignore("PressureChild");
}

void TransitToPlaneControl::onTriggerEnter(Collider& other) {
    // Nothing here sets entered back to false, so later touches end at this test.
    if (entered || other.object().tag() != "Player") return;
    if (AudioManager* audio = AudioManager::instance.get()) audio->Play("touchdreamer");
    engine().system<Device>()->vibrate();
    entered = true;
    if (Transform* marker = transform().child(0)) marker->object().setActive(false);
    // The collider is reached through Player::ins, so it is switched off even when there is no
    // GameManager.
    if (Player* player = Player::ins.get())
        if (Collider* collider = player->playerCol.get()) collider->setEnabled(false);
    GameManager* gm = GameManager::ins.get();
    // Without a GameManager the zone is already spent, but neither the animation nor the pause
    // follows.
    if (!gm) return;
    if (Player* player = gm->player.get())
        if (Animator* animator = player->PlayerAnimator.get()) animator->setTrigger("TransToLift");
    gm->PausePlayer();
}

}  // namespace nl
