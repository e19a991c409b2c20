/*
 * Moves its object toward the one tagged Player in each physics step, and handles the first touch
 * separately through the trigger. The follow flag does not gate the movement; it only keeps a
 * later touch from starting the level change again.
 */
#include "camera/FollowPlayer.h"

#include <algorithm>

#include "actors/Player.h"
#include "camera/LevelTransition.h"
#include "core/GameManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"

namespace nl {

NL_COMPONENT(FollowPlayer);

void FollowPlayer::describe(Describe<FollowPlayer>& d) {
    NL_FIELDS(d, DreamChangeToBad, speed, minStoppingDistance, maxStoppingDistance);
    d.op("SetFollowing", &FollowPlayer::SetFollowing);
}

void FollowPlayer::onFirstFrame() {
    follow = false;
    target = engine().findWithTag("Player");
    animator = getComponent<Animator>();
}

namespace {
// Zero when the player or its body is missing, so the pace falls back to the child's own speed.
float playerSpeed() {
    GameManager* gm = GameManager::ins.get();
    Player* player = gm ? gm->player.get() : nullptr;
    Body* body = player ? player->playerRb.get() : nullptr;
    return body ? body->velocity().length() : 0;
}
}  // namespace

// Far behind, the child keeps pace with the player; nearer it drifts at its own speed; close by
// it waits.
void FollowPlayer::onPhysicsStep() {
    SceneObject* t = target.get();
    if (!t) return;
    Vec3 here = transform().position();
    Vec2 to = t->transform().position().xy() - here.xy();
    float d = to.length();
    float pace = 0;
    // At speed 2, a player moving at 5 is followed at 4, one moving at 2 still at 2.
    if (d > maxStoppingDistance)
        pace = std::max(speed, 0.8f * playerSpeed());
    else if (d > minStoppingDistance)
        pace = speed;
    // Capped at the distance left, so a step can't overshoot; a zero distance also leaves below,
    // before the division by it.
    float step = std::min(pace * engine().time().physicsStep(), d);
    if (step <= 0) return;
    Vec2 next = here.xy() + to / d * step;
    transform().setPosition({next.x, next.y, here.z});
}

void FollowPlayer::onTriggerEnter(Collider& other) {
    Log::info(object().name() + "is colliding with " + other.object().name());
    // Must be tested before SetFollowing() raises the flag.
    if (other.object().tag() != "Player" || follow) return;
    SetFollowing();
    if (LevelTransition* change = DreamChangeToBad.get()) change->GoodToBadLevelChange();
}

void FollowPlayer::SetFollowing() {
    follow = true;
    if (Animator* a = animator.get()) a->setBool("childSaved", true);
}

}  // namespace nl
