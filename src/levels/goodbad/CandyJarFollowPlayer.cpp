/*
 * Moves the body towards the player by one computed step per physics step, with SpeedAt turning
 * the distance into a speed.
 */
#include "levels/goodbad/CandyJarFollowPlayer.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Body.h"

namespace nl {

NL_COMPONENT(CandyJarFollowPlayer);

void CandyJarFollowPlayer::describe(Describe<CandyJarFollowPlayer>& d) {
    NL_FIELDS(d, speed, followDistanceMin, followDistanceMax, rb, target);
}

void CandyJarFollowPlayer::onFirstFrame() {
    target = engine().findWithTag("Player");
}

// With speed 5 and limits 1 and 3, a distance of 1 gives 0, 2 gives 2.5, and 3 or more gives 5. If
// the limits leave no span, it is full speed just past the minimum, with no division by zero.
float CandyJarFollowPlayer::SpeedAt(float distance) const {
    if (distance <= followDistanceMin) return 0;
    float span = followDistanceMax - followDistanceMin;
    float t = span > 0 ? std::clamp((distance - followDistanceMin) / span, 0.0f, 1.0f) : 1.0f;
    return speed * t;
}

void CandyJarFollowPlayer::onPhysicsStep() {
    Body* body = rb.get();
    if (!body) return;
    // Cleared before the early returns, so a push from a collision does not leave it drifting
    // while it waits.
    body->setVelocity({0, 0});
    // A player who came in later (the bedroom's star, a reload) is looked for again.
    if (!target) target = engine().findWithTag("Player");
    SceneObject* player = target.get();
    if (!player) return;
    Vec3 own = transform().position();
    Vec3 d = player->transform().position() - own;
    float distance = d.length();
    float speedNow = SpeedAt(distance);
    if (speedNow <= 0) return;
    Vec3 n = d.normalized();
    Vec2 dir{n.x, n.y};
    body->movePosition(Vec2{own.x, own.y} + dir * speedNow * engine().time().physicsStep());
}

}  // namespace nl
