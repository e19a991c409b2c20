/*
 * Keeps a hinge's settings and hands its life cycle to the PhysicsWorld, which holds the Box2D
 * joint. Enabling finds the world and keeps it in world_; a world that dies first sets that
 * pointer and joint_ to null, hence the checks before each use. Setters store their value, and
 * those for the motor and limits also push it on through changed().
 */
#include "platform/physics/HingeJoint.h"

#include <box2d/b2_revolute_joint.h>

#include "platform/core/Describe.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Body.h"
#include "platform/physics/Box2dMath.h"
#include "platform/physics/PhysicsWorld.h"

namespace nl {

NL_COMPONENT(HingeJoint);

HingeJoint::HingeJoint() = default;

// The world lists its hinges by raw pointer, so it must drop this one before the memory goes.
HingeJoint::~HingeJoint() {
    if (world_) world_->forget(*this);
}

void HingeJoint::describe(Describe<HingeJoint>& d) {
    d.field("connectedBody", &HingeJoint::connectedBody_);
    d.field("anchor", &HingeJoint::anchor_);
    d.field("connectedAnchor", &HingeJoint::connectedAnchor_);
    d.field("findConnectedAnchor", &HingeJoint::findConnectedAnchor_);
    d.field("enableCollision", &HingeJoint::enableCollision_);
    d.field("useMotor", &HingeJoint::useMotor_);
    d.field("motor", &HingeJoint::motor_);
    d.field("useLimits", &HingeJoint::useLimits_);
    d.field("limits", &HingeJoint::limits_);
}

void HingeJoint::onEnable() {
    if (!world_) world_ = engine().system<PhysicsWorld>();
    if (world_) world_->enable(*this);
}

void HingeJoint::onDisable() {
    if (world_) world_->disable(*this);
}

void HingeJoint::onDestroy() {
    if (world_) world_->forget(*this);
}

// The motor and limits change on the joint at once; a change of bodies or anchors remakes the
// joint before the next step.
void HingeJoint::changed() {
    // While the hinge is not live, the new value just waits in its field.
    if (world_ && live_) world_->applyMotor(*this);
}

Body* HingeJoint::connectedBody() const {
    return connectedBody_.get();
}

void HingeJoint::setConnectedBody(Body* body) {
    connectedBody_ = body;
}
void HingeJoint::setAnchor(Vec2 anchor) {
    anchor_ = anchor;
}
void HingeJoint::setConnectedAnchor(Vec2 anchor) {
    connectedAnchor_ = anchor;
}
void HingeJoint::setFindConnectedAnchor(bool find) {
    findConnectedAnchor_ = find;
}
// Box2D reads this flag only when a joint is created, so an existing joint is not altered here.
void HingeJoint::setEnableCollision(bool collide) {
    enableCollision_ = collide;
}
void HingeJoint::setUseMotor(bool use) {
    useMotor_ = use;
    changed();
}
void HingeJoint::setMotor(JointMotor motor) {
    motor_ = motor;
    changed();
}
void HingeJoint::setUseLimits(bool use) {
    useLimits_ = use;
    changed();
}
void HingeJoint::setLimits(JointAngleLimits limits) {
    limits_ = limits;
    changed();
}

float HingeJoint::jointAngle() const {
    // The cast is unchecked: joint_ must hold a revolute joint or null. Box2D answers in radians,
    // so 1.5708 becomes about 90.
    return joint_ ? static_cast<b2RevoluteJoint*>(joint_)->GetJointAngle() * physics::kRadToDeg : 0;
}

float HingeJoint::jointSpeed() const {
    // Measured from the bodies' current spin, so it can differ from the motor's set speed.
    return joint_ ? static_cast<b2RevoluteJoint*>(joint_)->GetJointSpeed() * physics::kRadToDeg : 0;
}

}  // namespace nl
