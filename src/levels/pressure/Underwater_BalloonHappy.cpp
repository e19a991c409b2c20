/*
 * A trigger contact settles the balloon's fate once: a gold star leads to Burst(), the dreamer to
 * GoToDreamer(), and the flags burst_ and touchedDreamer shut out whatever touches it later. Both
 * paths end by telling the level manager that the player no longer has a balloon. A burst hands
 * the starting pose to that manager for a replacement and destroys the hierarchy from its root,
 * while a hand-over keeps the object and ties its rope joint to the dreamer's body.
 */
#include "levels/pressure/Underwater_BalloonHappy.h"

#include "actors/Player.h"
#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "levels/pressure/UnderwaterLevelManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Device.h"
#include "platform/physics/Collider.h"
#include "platform/physics/HingeJoint.h"

namespace nl {

NL_COMPONENT(Underwater_BalloonHappy);

void Underwater_BalloonHappy::describe(Describe<Underwater_BalloonHappy>& d) {
    NL_FIELDS(d, balloonBurstFX, balloonBurstFX2, balloonDreamerFX, ropeEnd, touchedDreamer,
              lossLine);
}

void Underwater_BalloonHappy::onFirstFrame() {
    // Saved before play can carry the balloon off, because Burst() asks for the replacement at
    // this pose and not where the star was hit.
    startPos = transform().position();
    startRotation = transform().rotation();
}

void Underwater_BalloonHappy::onTriggerEnter(Collider& other) {
    Log::info("[BalloonHappy] OnTriggerEnter with " + other.object().name());
    if (touchedDreamer || burst_) return;
    if (other.object().compareTag("Underwater_GoldStar"))
        Burst();
    else if (other.object().compareTag("Dreamer"))
        GoToDreamer(other);
    else
        return;
    // Contacts with other tags have returned by now, so brushing against scenery leaves the
    // player's balloon state alone. After a burst this still runs on a live object, since
    // destruction waits for the end of the frame.
    if (UnderwaterLevelManager* manager = UnderwaterLevelManager::instance.get())
        manager->setPlayerNoBalloon();
}

void Underwater_BalloonHappy::GoToDreamer(Collider& dreamerCollider) {
    if (HingeJoint* joint = ropeEnd.get()) joint->setConnectedBody(dreamerCollider.attachedBody());
    // Set even when there is no rope joint. The string's end reads it too, and refuses to let the
    // player take a balloon that has already been delivered.
    touchedDreamer = true;
    if (UnderwaterLevelManager* manager = UnderwaterLevelManager::instance.get())
        manager->IncreaseBalloonsOnDreamer();
    if (SceneObject* fx = balloonDreamerFX.get())
        engine().clone(*fx, transform().position(), Quat::identity());
    if (AudioManager* audio = AudioManager::instance.get()) audio->Play("getballoon");
    engine().system<Device>()->vibrate();
}

void Underwater_BalloonHappy::Burst() {
    // Destroyed only at the end of the frame: a second star in the meantime must not burst it
    // (and replace it) again.
    burst_ = true;
    for (const Ref<SceneObject>& fx : {balloonBurstFX, balloonBurstFX2})
        if (SceneObject* t = fx.get()) engine().clone(*t, transform().position(), Quat::identity());
    if (AudioManager* audio = AudioManager::instance.get()) audio->Play("pop");
    engine().system<Device>()->vibrate();
    GameManager* gm = GameManager::ins.get();
    if (gm) gm->NoteLoss(lossLine);
    // Without a game manager the player is taken as null, so the animation is skipped but the
    // respawn and the destruction below still happen.
    if (Player* player = gm ? gm->player.get() : nullptr)
        if (Animator* animator = player->PlayerAnimator.get())
            animator->setTrigger("BalloonBlasted");
    if (UnderwaterLevelManager* manager = UnderwaterLevelManager::instance.get())
        manager->RespawnBalloon(startPos, startRotation);
    // The whole balloon goes, its string and loop too: a string left hanging from the player
    // would be carried on with nothing at its top.
    engine().destroy(transform().root().object());
}

}  // namespace nl
