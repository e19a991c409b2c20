/*
 * Pushes bodies that stay inside the trigger and plays an animation and sound when one enters.
 * Only colliders tagged Player or Underwater_Balloon count.
 */
#include "levels/pressure/Underwater_BubbleForce.h"

#include "actors/Player.h"
#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"

namespace nl {

NL_COMPONENT(Underwater_BubbleForce);

void Underwater_BubbleForce::describe(Describe<Underwater_BubbleForce>& d) {
    NL_FIELDS(d, force, impulseMode);
}

void Underwater_BubbleForce::onTriggerStay(Collider& other) {
    // Only x and y are used: a force of (0, 10) pushes the player by 10 and a balloon by 5.
    Vec2 push = force.xy();
    if (other.object().compareTag("Underwater_Balloon"))
        push = push * 0.5f;
    else if (!other.object().compareTag("Player"))
        return;
    Body* body = other.attachedBody();
    if (!body) return;
    // An impulse changes the velocity at once on each call, while a force acts over the physics
    // step.
    if (impulseMode)
        body->addImpulse(push);
    else
        body->addForce(push);
}

void Underwater_BubbleForce::onTriggerEnter(Collider& other) {
    if (!other.object().compareTag("Player") && !other.object().compareTag("Underwater_Balloon"))
        return;
    GameManager* gm = GameManager::ins.get();
    // The player's animation is triggered even when it is the balloon that enters.
    if (Player* player = gm ? gm->player.get() : nullptr)
        if (Animator* animator = player->PlayerAnimator.get()) animator->setTrigger("BubbleForce");
    if (AudioManager* audio = AudioManager::instance.get()) audio->Play("pushbybubble");
}

}  // namespace nl
