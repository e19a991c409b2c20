// Hinge joints: made before the step that needs them, remade when what they join changes.
#include <box2d/b2_body.h>
#include <box2d/b2_revolute_joint.h>
#include <box2d/b2_world.h>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Body.h"
#include "platform/physics/Box2dMath.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/PhysicsWorld.h"

namespace nl {

using physics::kDegToRad;
using physics::kUnlisted;
using physics::toB2;

// Keeps a Box2D revolute joint matched to its hinge component. Enabling only lists the hinge and
// marks it stale; syncScene later calls syncJoint on the live ones, after its passes over bodies
// and colliders. That compares the hinge with built_, the record of what the present joint was
// made from, and either remakes the joint or hands it changed motor and limit settings. A hinge
// stays stale until buildJoint makes a joint, so one whose bodies are not there yet is tried again
// at the next sync.
void PhysicsWorld::enable(HingeJoint& j) {
    if (j.worldIndex_ == kUnlisted) {
        j.worldIndex_ = joints_.size();
        joints_.push_back(&j);
    }
    j.live_ = true;
    j.stale_ = true;
}

void PhysicsWorld::disable(HingeJoint& j) {
    j.live_ = false;
    destroyJoint(j);
}

void PhysicsWorld::forget(HingeJoint& j) {
    if (j.live_) disable(j);
    if (j.worldIndex_ != kUnlisted) {
        // The last hinge fills the freed slot: with four listed and j at 1, the one at 3 moves to
        // 1. If j is itself the last, its index is rewritten here too, so it is cleared only
        // afterwards.
        HingeJoint* last = joints_.back();
        joints_[j.worldIndex_] = last;
        last->worldIndex_ = j.worldIndex_;
        joints_.pop_back();
        j.worldIndex_ = kUnlisted;
    }
    j.world_ = nullptr;
}

void PhysicsWorld::destroyJoint(HingeJoint& j) {
    if (j.joint_) world_->DestroyJoint(j.joint_);
    j.joint_ = nullptr;
    j.stale_ = true;
}

void PhysicsWorld::syncJoint(HingeJoint& j) {
    Body* self = j.object().getComponent<Body>();
    if (!self) {
        if (!j.warnedNoBody_)
            Log::warning("\"" + j.object().path() +
                         "\": a hinge joint needs a body on its own object; it holds nothing.");
        j.warnedNoBody_ = true;
        destroyJoint(j);
        return;
    }
    const HingeJoint::Built& b = j.built_;
    Body* other = j.connectedBody_.get();
    // A change in any of these needs a new joint. The connected anchor counts only when set by
    // hand, because in automatic mode buildJoint writes it itself.
    if (b.self != self || b.connected != other || b.anchor != j.anchor_ ||
        b.automatic != j.findConnectedAnchor_ || b.collide != j.enableCollision_ ||
        (!j.findConnectedAnchor_ && b.connectedAnchor != j.connectedAnchor_))
        j.stale_ = true;
    if (j.stale_) {
        destroyJoint(j);
        buildJoint(j);
        return;
    }
    applyMotor(j);
}

void PhysicsWorld::buildJoint(HingeJoint& j) {
    Body* self = j.object().getComponent<Body>();
    Body* other = j.connectedBody_.get();
    if (self && self->queued_) flush();
    if (other && other->queued_) flush();
    b2Body* b = self ? self->body_ : nullptr;
    // Without a connected body the hinge hangs from anchor_. A connected body that has no b2Body
    // yet gives null instead, and the build waits.
    b2Body* a = other ? other->body_ : anchor_;
    if (!b || !a || a == b) return;  // waits for its bodies
    Vec2 worldAnchor = j.transform().toWorld(Vec3(j.anchor_)).xy();
    if (j.findConnectedAnchor_)
        j.connectedAnchor_ =
            other ? other->transform().toLocal(Vec3(worldAnchor)).xy() : worldAnchor;
    Vec2 worldConnected =
        other ? other->transform().toWorld(Vec3(j.connectedAnchor_)).xy() : j.connectedAnchor_;
    b2RevoluteJointDef def;
    def.bodyA = a;
    def.bodyB = b;
    def.localAnchorA = a->GetLocalPoint(toB2(worldConnected));
    def.localAnchorB = b->GetLocalPoint(toB2(worldAnchor));
    // The pose at building becomes angle zero: with a at 10 degrees and b at 40, the reference is
    // 30 and the limits count from there. Remaking the joint therefore moves the zero.
    def.referenceAngle = b->GetAngle() - a->GetAngle();
    def.collideConnected = j.enableCollision_;
    def.enableMotor = j.useMotor_;
    def.motorSpeed = j.motor_.motorSpeed * kDegToRad;
    def.maxMotorTorque = j.motor_.maxMotorTorque;
    def.enableLimit = j.useLimits_;
    def.lowerAngle = j.limits_.min * kDegToRad;
    def.upperAngle = j.limits_.max * kDegToRad;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&j);
    j.joint_ = world_->CreateJoint(&def);
    j.stale_ = false;
    j.built_ = {self,
                other,
                j.anchor_,
                j.connectedAnchor_,
                j.findConnectedAnchor_,
                j.enableCollision_,
                j.useMotor_,
                j.motor_,
                j.useLimits_,
                j.limits_};
}

void PhysicsWorld::applyMotor(HingeJoint& j) {
    if (!j.joint_) return;
    auto* r = static_cast<b2RevoluteJoint*>(j.joint_);
    HingeJoint::Built& b = j.built_;
    // The assignment inside the call updates the record and passes on the same value.
    if (b.useMotor != j.useMotor_) r->EnableMotor(b.useMotor = j.useMotor_);
    if (b.motor != j.motor_) {
        b.motor = j.motor_;
        r->SetMotorSpeed(j.motor_.motorSpeed * kDegToRad);
        r->SetMaxMotorTorque(j.motor_.maxMotorTorque);
    }
    if (b.useLimits != j.useLimits_) r->EnableLimit(b.useLimits = j.useLimits_);
    if (b.limits != j.limits_) {
        b.limits = j.limits_;
        r->SetLimits(j.limits_.min * kDegToRad, j.limits_.max * kDegToRad);
    }
}

}  // namespace nl
