/*
 * Moves the player onto the dreamer's head for the balance level. StartLerping attaches the player
 * to the dreamer and takes its movement away from physics and steering; onPhysicsStep then glides
 * it until it is close enough to snap, which clears Lerping.
 */
#include "levels/pressure/PlayerToDreamerHead.h"

#include <algorithm>
#include <cmath>

#include "actors/Dreamer.h"
#include "actors/Player.h"
#include "core/GameManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Body.h"
#include "tilt/PlayerController.h"

namespace nl {

NL_COMPONENT(PlayerToDreamerHead);

void PlayerToDreamerHead::describe(Describe<PlayerToDreamerHead>& d) {
    NL_FIELDS(d, HeadPos, Lerping, speed);
    d.op("StartLerping", &PlayerToDreamerHead::StartLerping)
        .op("StopLerping", &PlayerToDreamerHead::StopLerping);
}

void PlayerToDreamerHead::StartLerping() {
    Lerping = true;
    GameManager* gm = GameManager::ins.get();
    Dreamer* dreamer = gm ? gm->dreamer.get() : nullptr;
    if (dreamer) transform().setParent(&dreamer->transform());
    if (auto* body = getComponent<Body>()) {
        // A kinematic body is not pulled down by gravity during the glide. Its velocity is cleared
        // because a leftover one would keep carrying it along.
        body->setType(BodyType::Kinematic);
        body->setVelocity({0, 0});
    }
    // The tilt now turns the plank; the player's own steering would carry it off the head (it
    // sets the velocity, which a kinematic body follows).
    if (auto* steering = getComponent<PlayerController>()) steering->setEnabled(false);
    if (auto* animator = getComponent<Animator>()) animator->setTrigger("Floating");
    if (Animator* animator = dreamer ? dreamer->DreamerAnimator.get() : nullptr)
        animator->setTrigger("Lifting");
}

void PlayerToDreamerHead::onPhysicsStep() {
    SceneObject* head = HeadPos.get();
    if (!Lerping || !head) return;
    Vec3 target = head->transform().position();
    Vec3 here = transform().position();
    // At speed 2 and a step of 0.02 seconds the share is 0.04, so 5 units away it moves 0.2. The
    // clamp stops a long step from overshooting the head.
    float t = std::clamp(speed * engine().time().frameTime(), 0.0f, 1.0f);
    here = here + (target - here) * t;
    transform().setPosition(here);
    if (std::fabs(here.x - target.x) < kSnapDistance &&
        std::fabs(here.y - target.y) < kSnapDistance) {
        // Moving by a share never quite arrives, so the last bit is closed in one go, z included.
        transform().setPosition(target);
        Lerping = false;
    }
}

}  // namespace nl
