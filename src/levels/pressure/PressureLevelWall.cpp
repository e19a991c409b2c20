/*
 * Drives one bookshelf sideways and reacts to the player pushing it. onFirstFrame settles the
 * direction through the signs of Speed and MoveBackAmount, and the later methods use those signs
 * without asking which side the shelf is on. Contact with the player switches the pushing
 * animation and sound on and off.
 */
#include "levels/pressure/PressureLevelWall.h"

#include "actors/Player.h"
#include "core/AudioManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collision.h"

namespace nl {

NL_COMPONENT(PressureLevelWall);

namespace {
void triggerPlayer(const Collision& collision, const char* trigger) {
    // The object touched may be a child of the player, so the search also goes up through its
    // parents.
    Player* player = collision.otherObject->getComponentInParent<Player>();
    if (Animator* animator = player ? player->PlayerAnimator.get() : nullptr)
        animator->setTrigger(trigger);
}
}  // namespace

void PressureLevelWall::describe(Describe<PressureLevelWall>& d) {
    NL_FIELDS(d, LeftWall, Speed, MoveBackAmount);
    d.op("MoveBack", &PressureLevelWall::MoveBack)
        .op("StopMoving", &PressureLevelWall::StopMoving)
        .op("Reverse", &PressureLevelWall::Reverse);
}

void PressureLevelWall::onFirstFrame() {
    // For a right shelf, a Speed of 1 becomes -1 and a MoveBackAmount of 2 becomes -2. MoveBack
    // subtracts the amount, so that shelf jumps by +2, away from the centre, just as the left one
    // jumps by -2.
    if (!LeftWall) {
        Speed = -Speed;
        MoveBackAmount = -MoveBackAmount;
    }
    rb = getComponent<Body>();
}

void PressureLevelWall::onPhysicsStep() {
    // Set again every step, so that a collision cannot slow the shelf for longer than one step.
    if (Body* body = rb.get()) body->setVelocity({Speed, 0});
}

void PressureLevelWall::MoveBack() {
    if (Body* body = rb.get()) {
        Vec2 p = body->position();
        body->setPosition({p.x - MoveBackAmount, p.y});
    }
}

void PressureLevelWall::StopMoving() {
    if (Body* body = rb.get()) body->setVelocity({0, 0});
    MoveBackAmount = 0;
}

void PressureLevelWall::Reverse() {
    Speed = -Speed;
}

void PressureLevelWall::onCollisionEnter(const Collision& collision) {
    if (!collision.otherObject->compareTag("Player")) return;
    triggerPlayer(collision, "StartPushing");
    if (AudioManager* audio = AudioManager::instance.get()) audio->Play("shelfpush", true);
}

void PressureLevelWall::onCollisionExit(const Collision& collision) {
    if (!collision.otherObject->compareTag("Player")) return;
    triggerPlayer(collision, "EndPushing");
    if (AudioManager* audio = AudioManager::instance.get()) audio->StopPlaying("shelfpush");
}

}  // namespace nl
