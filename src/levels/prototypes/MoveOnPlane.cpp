/*
 * The direction chosen in the scene picks the platform's animation once, at the first frame, and
 * is read again at each contact to push the arriving body sideways.
 */
#include "levels/prototypes/MoveOnPlane.h"

#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collision.h"

namespace nl {

NL_COMPONENT(MoveOnPlane);

void MoveOnPlane::describe(Describe<MoveOnPlane>& d) {
    NL_FIELDS(d, speed, direction);
}

void MoveOnPlane::onFirstFrame() {
    platformAnim = getComponent<Animator>();
    bool left = direction == MoveDirection::LEFT;
    Log::debug(left ? "Left" : "right");
    if (Animator* a = platformAnim.get()) a->setTrigger(left ? "Left" : "Right");
}

// Once per contact start: the body then moves on by itself.
void MoveOnPlane::onCollisionEnter(const Collision& collision) {
    bool left = direction == MoveDirection::LEFT;
    Log::info(left ? "MovingLeft" : "MovingRight");
    // Replaces the velocity instead of adding to it, so falling speed is lost too: LEFT with speed
    // 3 gives (-3, 0). Colliders without a body are left alone.
    if (collision.otherBody) collision.otherBody->setVelocity({left ? -speed : speed, 0});
}

}  // namespace nl
