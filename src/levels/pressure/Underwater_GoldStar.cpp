/*
 * Each physics step either holds the star or moves it, depending on isMoving, which the MoveStar
 * operation switches. A star without a hinge slides along its right axis and turns by negating
 * speed at the bounds. A star with one has its speed zeroed at the first frame, so only the motor
 * moves it, toggled between zero and the motor speed it started with.
 */
#include "levels/pressure/Underwater_GoldStar.h"

#include "core/AudioManager.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collision.h"
#include "platform/physics/HingeJoint.h"

namespace nl {

NL_COMPONENT(Underwater_GoldStar);

void Underwater_GoldStar::describe(Describe<Underwater_GoldStar>& d) {
    NL_FIELDS(d, isMoving, speed, range, DesignMode);
    d.op("MoveStar", &Underwater_GoldStar::MoveStar);
}

void Underwater_GoldStar::onFirstFrame() {
    startPos = transform().position();
    joint = getComponent<HingeJoint>();
    if (HingeJoint* j = joint.get()) {
        speed = 0;
        motor = j->motor();
        startMotorSpeed = motor.motorSpeed;
    }
    SetBounds();
}

void Underwater_GoldStar::SetBounds() {
    Vec3 r = transform().right() * range;
    RightBound = startPos + r;
    LeftBound = startPos - r;
}

void Underwater_GoldStar::SetMotorSpeed(float motorSpeed) {
    // The field is a local copy of the joint's motor settings, so a change takes effect only once
    // it is handed back through setMotor.
    motor.motorSpeed = motorSpeed;
    if (HingeJoint* j = joint.get()) j->setMotor(motor);
}

void Underwater_GoldStar::onPhysicsStep() {
    HingeJoint* j = joint.get();
    if (!isMoving) {
        // Comparing first limits setMotor to the steps where the state has changed, instead of
        // calling it on every step.
        if (j && motor.motorSpeed != 0) SetMotorSpeed(0);
        return;
    }
    float step = speed * engine().time().frameTime();
    transform().translate(transform().right() * step);
    // Lets range be tuned while the star moves; the bounds stay centred on startPos, not on the
    // current position.
    if (DesignMode) SetBounds();
    float x = transform().position().x;
    if (x < LeftBound.x) speed = -speed;
    if (x > RightBound.x) speed = -speed;
    if (j && motor.motorSpeed != startMotorSpeed) SetMotorSpeed(startMotorSpeed);
}

void Underwater_GoldStar::onCollisionEnter(const Collision& collision) {
    if (!collision.otherObject->compareTag("Player")) return;
    if (AudioManager* audio = AudioManager::instance.get()) audio->Play("underwaterstar");
}

}  // namespace nl
