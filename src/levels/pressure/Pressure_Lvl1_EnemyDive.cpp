/*
 * Steers a book by velocity on each physics step once PressureLevelRotateAround is flagged as
 * attacking: first a hold, then a straight dive that is aimed again each step. Touching the
 * dreamer sets eating_, which ends the steering for good.
 */
#include "levels/pressure/Pressure_Lvl1_EnemyDive.h"

#include "levels/pressure/PressureLevelRotateAround.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"

namespace nl {

NL_COMPONENT(Pressure_Lvl1_EnemyDive);

void Pressure_Lvl1_EnemyDive::describe(Describe<Pressure_Lvl1_EnemyDive>& d) {
    NL_FIELDS(d, windUp, diveSpeed);
}

void Pressure_Lvl1_EnemyDive::onPhysicsStep() {
    auto* rotate = getComponent<PressureLevelRotateAround>();
    Body* body = getComponent<Body>();
    if (eating_ || !rotate || !rotate->isAttacking || !body) return;
    held_ += engine().time().physicsStep();
    SceneObject* center = rotate->Center.get();
    // held_ grows only while attacking, so the wait starts with the attack and not with the level.
    if (held_ < windUp || !center) {
        body->setVelocity({0, 0});
        body->setAngularVelocity(0);
        return;
    }
    Vec2 to = center->transform().position().xy() - body->position();
    float distance = to.length();
    // Offset (3, 4) has length 5, so at speed 2.5 it becomes (1.5, 2). The threshold avoids
    // dividing by zero at the centre.
    body->setVelocity(distance > 1e-3f ? to * (diveSpeed / distance) : Vec2{});
    body->setAngularVelocity(0);
}

void Pressure_Lvl1_EnemyDive::onTriggerEnter(Collider& other) {
    if (eating_ || !other.object().compareTag("Dreamer")) return;
    eating_ = true;
    if (Body* body = getComponent<Body>()) {
        body->setVelocity({0, 0});
        body->setSimulated(false);
    }
}

}  // namespace nl
