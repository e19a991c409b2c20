/*
 * Every physics step applies a force along the line to the player and turns the sprite to match;
 * with no player set, neither happens.
 */
#include "levels/prototypes/Onboarding_EnemyChasingPlayer.h"

#include "platform/core/TypeRegistry.h"
#include "platform/physics/Body.h"
#include "platform/render/SpriteRenderer.h"

namespace nl {

NL_COMPONENT(Onboarding_EnemyChasingPlayer);

void Onboarding_EnemyChasingPlayer::describe(Describe<Onboarding_EnemyChasingPlayer>& d) {
    NL_FIELDS(d, onboardingPlayer, SlowDownSpeed);
}

void Onboarding_EnemyChasingPlayer::onFirstFrame() {
    rb2D = getComponent<Body>();
}

void Onboarding_EnemyChasingPlayer::onPhysicsStep() {
    SceneObject* player = onboardingPlayer.get();
    if (!player) return;
    Vec2 here = transform().position().xy();
    Vec2 there = player->transform().position().xy();
    // The offset is not normalised, so distance scales the pull: 4 units away with SlowDownSpeed
    // 0.5 gives a force of 2.
    if (Body* body = rb2D.get()) body->addForce((there - here) * SlowDownSpeed);
    if (auto* sprite = getComponent<SpriteRenderer>()) sprite->flipX = here.x <= there.x;
}

}  // namespace nl
