/*
 * Casts one ray per frame towards the object tagged "Player" and chases only when the first thing
 * met carries that tag and is near enough. GetDirection has to run before the raycast, since it
 * fills Direction and Distance, and the stored hit is what SeesPlayer then judges.
 */
#include "levels/goodbad/EnemyVision.h"

#include "actors/Player.h"
#include "core/GameManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Body.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/LineRenderer.h"

namespace nl {

NL_COMPONENT(EnemyVision);

void EnemyVision::describe(Describe<EnemyVision>& d) {
    NL_FIELDS(d, AggroRange, ForceMagnitude);
}

void EnemyVision::onFirstFrame() {
    Player = engine().findWithTag("Player");
    rb2D = getComponent<Body>();
    animator = getComponent<Animator>();
    if (Transform* eye = transform().child(0))
        VisionLine = eye->object().getComponent<LineRenderer>();
}

// Decided afresh every frame; a ray that meets nothing leaves the line and the chase as they were.
void EnemyVision::onFrame() {
    // Searched again while the reference is empty, so a player that appears after the first frame
    // is still found.
    if (!Player) Player = engine().findWithTag("Player");
    if (!Player) return;
    GetDirection();
    PhysicsWorld* world = engine().system<PhysicsWorld>();
    // At zero distance Direction is the zero vector and gives the ray nowhere to point.
    if (!world || Distance == 0) return;
    hit = world->raycast(transform().position().xy(), Direction);
    if (!hit) return;
    if (SeesPlayer()) {
        Chase();
        return;
    }
    if (LineRenderer* line = VisionLine.get()) line->setVisible(false);
    SetChasing(false);
}

void EnemyVision::GetDirection() {
    Heading = Player->transform().position().xy() - transform().position().xy();
    Distance = Heading.length();
    // A Heading of (3, 4) gives Distance 5 and Direction (0.6, 0.8).
    Direction = Distance > 0 ? Heading / Distance : Vec2{};
}

bool EnemyVision::SeesPlayer() const {
    SceneObject* met = hit.object();
    if (!met || met->tag() != "Player") return false;
    // Measured to the met object's position, not to the ray's hit point; at the default range a
    // player exactly 5 away is not seen.
    return Vec2::distance(transform().position().xy(), met->transform().position().xy()) <
           AggroRange;
}

// Forces from a frame hook: a faster frame rate pushes harder.
void EnemyVision::Chase() {
    if (Body* body = rb2D.get()) {
        body->addForce(Direction);
        // Direction has length 1, so with ForceMagnitude 2 an enemy at speed 1 or below gets 1 + 2
        // = 3 of force, a faster one only 1.
        if (body->velocity().length() <= 1) body->addForce(Direction * ForceMagnitude);
    }
    if (LineRenderer* line = VisionLine.get()) {
        if (line->positionCount() < 2) line->setPositionCount(2);
        line->setVisible(true);
        if (Transform* eye = transform().child(0)) line->setPosition(0, eye->position());
        GameManager* gm = GameManager::ins.get();
        if (gm && gm->player) line->setPosition(1, gm->player->transform().position());
    }
    SetChasing(true);
}

void EnemyVision::SetChasing(bool chasing) {
    if (Animator* a = animator.get()) a->setBool("isChasing", chasing);
}

}  // namespace nl
