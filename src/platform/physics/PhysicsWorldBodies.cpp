// Carrying a body's settings and pose into Box2D.
#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_revolute_joint.h>
#include <box2d/b2_wheel_joint.h>
#include <box2d/b2_world.h>

#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/physics/Body.h"
#include "platform/physics/Box2dMath.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PoseSignature.h"
#include "platform/physics/WakeQuery.h"

namespace nl {

using physics::fromB2;
using physics::kDegToRad;
using physics::toB2;

void PhysicsWorld::applyFields(Body& b) {
    if (!b.body_) return;
    Body::Applied& a = b.applied_;
    if (b.type_ != a.type) applyType(b);
    if (b.simulated_ != a.simulated) applySimulated(b);
    if (!b.body_) return;  // a hook heard an exit and destroyed it
    if (b.gravityScale_ != a.gravityScale)
        b.body_->SetGravityScale(a.gravityScale = b.gravityScale_);
    if (b.linearDrag_ != a.linearDrag) b.body_->SetLinearDamping(a.linearDrag = b.linearDrag_);
    if (b.angularDrag_ != a.angularDrag) b.body_->SetAngularDamping(a.angularDrag = b.angularDrag_);
    if (b.constraints_ != a.constraints) applyConstraints(b, false);
    if (b.massFromColliders_ != a.massFromColliders || b.mass_ != a.mass) applyMass(b);
}

// Box2D ends the body's contacts on a change of type; the pairs learn of it now and decide after
// the next step whether the colliders still touch, so a lasting contact reports no exit.
void PhysicsWorld::applyType(Body& b) {
    b.applied_.type = b.type_;
    b.body_->SetType(physics::toB2(b.type_));
    tracker_->drain();
    applyMass(b);
    applyConstraints(b, true);
}

void PhysicsWorld::applySimulated(Body& b) {
    b.applied_.simulated = b.simulated_;
    if (!b.live_) return;
    if (b.simulated_) {
        syncPose(b);
        b.body_->SetEnabled(true);
        return;
    }
    b.body_->SetEnabled(false);
    tracker_->drain();
    endContactsOf(b);
}

void PhysicsWorld::applyMass(Body& b) {
    b.applied_.massFromColliders = b.massFromColliders_;
    b.applied_.mass = b.mass_;
    if (!b.body_) return;
    b.body_->ResetMassData();
    if (b.massFromColliders_ || b.type_ != BodyType::Dynamic || !(b.mass_ > 0)) return;
    b2MassData m;
    b.body_->GetMassData(&m);
    float k = m.mass > 0 ? b.mass_ / m.mass : 1.0f;
    m.mass = b.mass_;
    m.I *= k;
    b.body_->SetMassData(&m);
}

float PhysicsWorld::autoMass(const Body& b) const {
    float total = 0;
    for (const Collider* c : b.colliders_)
        for (const b2Fixture* f : c->fixtures_) {
            b2MassData m;
            f->GetMassData(&m);
            total += m.mass;
        }
    return total > 0 ? total : 1.0f;  // as Box2D gives a dynamic body without area
}

// Box2D can only fix the rotation; a frozen position axis is a joint to the world's fixed point
// (a revolute joint for both axes, a wheel joint sliding along the free axis for one), remade
// wherever a script puts the body.
void PhysicsWorld::applyConstraints(Body& b, bool rebuild) {
    BodyConstraints before = b.applied_.constraints & BodyConstraints::FreezePosition;
    b.applied_.constraints = b.constraints_;
    bool fixRotation = hasFlag(b.constraints_, BodyConstraints::FreezeRotation);
    if (b.body_->IsFixedRotation() != fixRotation) {
        b.body_->SetFixedRotation(fixRotation);
        applyMass(b);
    }
    BodyConstraints axes = b.constraints_ & BodyConstraints::FreezePosition;
    bool wanted = axes != BodyConstraints::None && b.type_ == BodyType::Dynamic;
    if (b.freezeJoint_ && (rebuild || !wanted || axes != before)) {
        world_->DestroyJoint(b.freezeJoint_);
        b.freezeJoint_ = nullptr;
    }
    if (!wanted || b.freezeJoint_) return;
    b2Vec2 at = b.body_->GetPosition();
    b.frozenAt_ = fromB2(at);
    if (axes == BodyConstraints::FreezePosition) {
        b2RevoluteJointDef def;
        def.bodyA = anchor_;
        def.bodyB = b.body_;
        def.localAnchorA = at;
        def.localAnchorB.SetZero();
        b.freezeJoint_ = world_->CreateJoint(&def);
        return;
    }
    b2WheelJointDef def;
    def.bodyA = anchor_;
    def.bodyB = b.body_;
    def.localAnchorA = at;
    def.localAnchorB.SetZero();
    def.localAxisA = axes == BodyConstraints::FreezePositionX ? b2Vec2(0, 1) : b2Vec2(1, 0);
    b.freezeJoint_ = world_->CreateJoint(&def);
}

void PhysicsWorld::teleport(Body& b, Vec2 position, float radians) {
    b.body_->SetTransform(toB2(position), radians);
    b.writtenPosition_ = position;
    b.writtenAngle_ = radians;
    if (b.type_ != BodyType::Static) b.body_->SetAwake(true);
    if (b.freezeJoint_) applyConstraints(b, true);
    if (b.type_ != BodyType::Dynamic) wakeAround(b.body_);
}

void PhysicsWorld::wakeAround(b2Body* body) {
    moverWakes_->add(*body);
    if (!syncing_) wakeMoved();
}

void PhysicsWorld::wakeMoved() {
    moverWakes_->run(*world_);
}

// A script moved the object (or one of its parents): the body follows, keeping its velocity.
void PhysicsWorld::syncPose(Body& b) {
    Transform& t = b.transform();
    if (!b.body_ || b.pose_.unchanged(t)) return;
    PoseSignature s = PoseSignature::of(t);
    if (s.hash == b.pose_.hash) return;
    b.pose_.take(t, s);
    b.depth_ = s.depth;
    Vec2 p = t.position().xy();
    float a = t.angle() * kDegToRad;
    b2Vec2 now = b.body_->GetPosition();
    if (Vec2::distance(p, fromB2(now)) > 1e-6f ||
        std::fabs(physics::angleDifference(a, b.body_->GetAngle())) > 1e-6f)
        teleport(b, p, a);
    Vec3 scale = t.worldScale();
    if (scale == b.builtScale_) return;
    b.builtScale_ = scale;
    std::vector<Collider*> carried = b.colliders_;
    for (Collider* c : carried) {
        destroyFixtures(*c, false);
        buildFixtures(*c);
    }
}

}  // namespace nl
