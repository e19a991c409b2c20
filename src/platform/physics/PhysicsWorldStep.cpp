// The parts of a physics step: carrying the scene into Box2D, and the results back.
#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_joint.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Body.h"
#include "platform/physics/Box2dMath.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PoseSignature.h"

namespace nl {

using physics::fromB2;
using physics::kDegToRad;
using physics::toB2;

namespace {
bool jointedApart(const b2Body* a, const b2Body* b) {
    for (const b2JointEdge* e = a->GetJointList(); e; e = e->next)
        if (e->other == b && !e->joint->GetCollideConnected()) return true;
    return false;
}

// Box2D pairs shapes only when one body is dynamic: this finds what a trigger on a kinematic or
// static body overlaps among the other kinematic and static colliders.
class TriggerOverlaps : public b2QueryCallback {
public:
    TriggerOverlaps(ContactTracker& tracker, Collider& trigger, b2Fixture& fixture,
                    std::uint64_t step)
        : tracker_(tracker), trigger_(trigger), fixture_(fixture), step_(step) {}

    bool ReportFixture(b2Fixture* other) override {
        const b2Body* mine = fixture_.GetBody();
        const b2Body* theirs = other->GetBody();
        auto* collider = reinterpret_cast<Collider*>(other->GetUserData().pointer);
        if (!collider || collider == &trigger_ || theirs == mine) return true;
        if (theirs->GetType() == b2_dynamicBody) return true;  // Box2D reports those itself
        if (mine->GetType() == b2_staticBody && theirs->GetType() == b2_staticBody) return true;
        if (jointedApart(mine, theirs)) return true;
        if (b2TestOverlap(fixture_.GetShape(), 0, other->GetShape(), 0, mine->GetTransform(),
                          theirs->GetTransform()))
            tracker_.overlap(trigger_, *collider, step_);
        return true;
    }

private:
    ContactTracker& tracker_;
    Collider& trigger_;
    b2Fixture& fixture_;
    std::uint64_t step_;
};
}  // namespace

// Carries what scripts did since the last step into Box2D, in one pass over the bodies and one
// over the colliders. Before a step, what was destroyed during the frame also leaves the world
// (so that a second step in the same frame neither moves it nor reports it), and the bodies
// given a pose to move to get the velocity that takes them there. The sleeping bodies that the
// moved kinematic and static bodies wake are found by one query at the end.
void PhysicsWorld::syncScene(bool stepping, float dt) {
    ++syncing_;
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        Body& b = *bodies_[i];
        if (!b.live_ || !b.body_) continue;
        if (b.isDestroyed()) {
            if (stepping) purge(b);
            continue;
        }
        if (b.appliedAtVersion_ != b.fieldsVersion()) applyChangedFields(b);
        if (!b.pose_.unchanged(b.object().transform())) syncPose(b);
        if (stepping && (b.moveTarget_ || b.turnTarget_)) startMove(b, dt);
    }
    sensing_.clear();
    if (collidersQuiet())
        syncWatched();
    else
        syncColliders(stepping);
    for (std::size_t i = 0; i < joints_.size(); ++i)
        if (joints_[i]->live_) syncJoint(*joints_[i]);
    if (--syncing_ == 0) wakeMoved();
}

// Since the last full pass of a step no collider's field was written, nothing was destroyed, no
// component came or went, and the world itself touched no collider.
bool PhysicsWorld::collidersQuiet() const {
    return !collidersTouched_ && sweptEpoch_ == engine().componentsEpoch() &&
           sweptDestroys_ == engine().destroyRequests();
}

void PhysicsWorld::syncColliders(bool stepping) {
    std::uint64_t epoch = engine().componentsEpoch(), destroys = engine().destroyRequests();
    if (stepping) {
        collidersTouched_ = false;  // and set again by whatever below touches a collider
        watched_.clear();
    }
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        Collider& c = *colliders_[i];
        if (!c.live_ || c.queued_) continue;
        if (c.isDestroyed()) {
            if (stepping && !c.fixtures_.empty()) destroyFixtures(c, true);
            continue;
        }
        bool apart = !c.owner_ || &c.owner_->object() != &c.object();  // scenery, or on a child
        if (apart || c.builtAtVersion_ != c.fieldsVersion()) refresh(c);
        if (stepping && c.heardAtEpoch_ != epoch) refreshHearing(c, apart && c.owner_);
        if (c.isTrigger_ && !c.fixtures_.empty()) sensing_.push_back(&c);
        if (stepping && (apart || c.isTrigger_)) watched_.push_back(&c);
    }
    if (!stepping) return;
    sweptEpoch_ = epoch;
    sweptDestroys_ = destroys;
}

// What a full pass would do when nothing has changed: follow the transforms, list the triggers.
void PhysicsWorld::syncWatched() {
    for (std::size_t i = 0; i < watched_.size(); ++i) {
        Collider& c = *watched_[i];
        if (!c.owner_ || &c.owner_->object() != &c.object()) refresh(c);
        if (c.isTrigger_ && !c.fixtures_.empty()) sensing_.push_back(&c);
    }
}

// Which contact hooks the behaviours hearing the collider declare: those of its object, and of
// its body's object when it is on a child. Looked at again only when a component has joined or left
// an object since, or the collider has changed hands.
void PhysicsWorld::refreshHearing(Collider& c, bool onChild) {
    c.heardAtEpoch_ = engine().componentsEpoch();
    c.receivers_.refresh(c.object());
    std::uint32_t hooks = c.receivers_.hooks();
    if (onChild) {
        c.owner_->receivers_.refresh(c.owner_->object());
        hooks |= c.owner_->receivers_.hooks();
    }
    if (hooks != c.hooks_) tracker_->hooksChanged(c, hooks);
}

void PhysicsWorld::purge(Body& b) {
    if (!b.body_->IsEnabled()) return;
    b.body_->SetEnabled(false);
    tracker_->drain();
    endContactsOf(b);
}

void PhysicsWorld::syncCollider(Collider& c) {
    if (c.queued_) flush();
    if (c.live_ && !c.isDestroyed()) refresh(c);
}

// Only fields written since bring a body's settings into Box2D. A setting that never compares
// equal (not a number) is looked at on every step.
void PhysicsWorld::applyChangedFields(Body& b) {
    if (!(b.wanted() == b.applied_)) applyFields(b);
    if (b.body_ && b.wanted() == b.applied_) b.appliedAtVersion_ = b.fieldsVersion();
}

void PhysicsWorld::refresh(Collider& c) {
    if (!c.owner_ || &c.owner_->object() != &c.object()) syncColliderPose(c);
    if (c.builtAtVersion_ == c.fieldsVersion()) return;
    refreshFields(c);
    if (c.builtAsIs())
        c.builtAtVersion_ = c.fieldsVersion();
    else
        collidersTouched_ = true;  // looked at again next step
}

void PhysicsWorld::refreshFields(Collider& c) {
    if (c.fullDigest() != c.builtDigest_) {
        destroyFixtures(c, false);
        buildFixtures(c);
    }
    bool trigger = c.isTrigger_ != c.builtTrigger_, friction = c.friction_ != c.builtFriction_;
    bool bounce = c.bounciness_ != c.builtBounciness_, density = c.density_ != c.builtDensity_;
    if (!trigger && !friction && !bounce && !density) return;
    for (b2Fixture* f : c.fixtures_) {
        f->SetSensor(c.isTrigger_);
        f->SetFriction(c.friction_);
        f->SetRestitution(c.bounciness_);
        f->SetDensity(c.density_);
    }
    if (trigger) tracker_->triggerChanged(c);
    c.builtTrigger_ = c.isTrigger_;
    c.builtFriction_ = c.friction_;
    c.builtBounciness_ = c.bounciness_;
    c.builtDensity_ = c.density_;
    if ((friction || bounce) && !c.fixtures_.empty())
        for (b2ContactEdge* e = c.fixtures_.front()->GetBody()->GetContactList(); e; e = e->next) {
            e->contact->ResetFriction();
            e->contact->ResetRestitution();
        }
    if (density && c.owner_) applyMass(*c.owner_);
}

// A collider follows its transform: one on a child of a body is rebuilt where it now sits on the
// body, scenery is moved (or rebuilt when scaled), and one re-parented under another body (or out
// from under its own) changes hands.
void PhysicsWorld::syncColliderPose(Collider& c) {
    if (c.pose_.unchanged(c.transform())) return;
    PoseSignature s = PoseSignature::of(c.transform(), c.owner_ ? &c.owner_->transform() : nullptr);
    if (s.hash == c.pose_.hash) return;
    c.pose_.take(c.transform(), s);
    if (!s.reachedStop || nearestBody(c) != c.owner_) {
        attach(c);
        return;
    }
    Vec3 scale = c.transform().worldScale();
    if (c.owner_ || Vec2{scale.x, scale.y} != c.builtScale_) {
        destroyFixtures(c, false);
        buildFixtures(c);
        return;
    }
    if (!c.ownBody_) return;
    c.ownBody_->SetTransform(toB2(c.transform().position().xy()),
                             c.transform().angle() * kDegToRad);
    wakeAround(c.ownBody_);
}

void PhysicsWorld::startMove(Body& b, float dt) {
    b2Body* body = b.body_;
    if (body->GetType() != b2_staticBody && body->IsEnabled()) {
        b.velocityBeforeMove_ = fromB2(body->GetLinearVelocity());
        b.spinBeforeMove_ = body->GetAngularVelocity();
        if (b.moveTarget_)
            body->SetLinearVelocity(toB2((*b.moveTarget_ - fromB2(body->GetPosition())) / dt));
        if (b.turnTarget_)
            body->SetAngularVelocity(
                physics::angleDifference(*b.turnTarget_ * kDegToRad, body->GetAngle()) / dt);
        b.moving_ = true;
    }
    b.moveTarget_.reset();
    b.turnTarget_.reset();
}

void PhysicsWorld::endMove(Body& b) {
    b.moving_ = false;
    b.body_->SetLinearVelocity(toB2(b.velocityBeforeMove_));
    b.body_->SetAngularVelocity(b.spinBeforeMove_);
}

// The solver lets a frozen axis give a little under load; it is put back exactly.
void PhysicsWorld::holdFrozen(Body& b) {
    b2Body* body = b.body_;
    b2Vec2 p = body->GetPosition(), v = body->GetLinearVelocity();
    bool x = hasFlag(b.constraints_, BodyConstraints::FreezePositionX);
    bool y = hasFlag(b.constraints_, BodyConstraints::FreezePositionY);
    float dx = x ? b.frozenAt_.x - p.x : 0, dy = y ? b.frozenAt_.y - p.y : 0;
    if (x) v.x = 0;
    if (y) v.y = 0;
    body->SetLinearVelocity(v);
    if (std::fabs(dx) + std::fabs(dy) > 1e-5f)
        body->SetTransform({p.x + dx, p.y + dy}, body->GetAngle());
}

// Bodies that moved write their pose into their transforms. A body on a child of another is
// written after its parents (so that its world pose is set against their new ones); the others,
// nearly always all of them, in the same pass that finds them.
void PhysicsWorld::writeBack() {
    moved_.clear();
    for (Body* b : bodies_) {
        b2Body* body = b->body_;
        if (!body) continue;
        if (b->moving_) endMove(*b);
        // A body that fell asleep in this step still moved in it.
        bool awake = body->IsAwake();
        if (!awake && !b->awakeAtWrite_) continue;
        b->awakeAtWrite_ = awake;
        if (!b->live_ || !body->IsEnabled() || body->GetType() == b2_staticBody) continue;
        if (b->freezeJoint_) holdFrozen(*b);
        const b2Vec2& p = body->GetPosition();
        if (p.x == b->writtenPosition_.x && p.y == b->writtenPosition_.y &&
            body->GetAngle() == b->writtenAngle_)
            continue;
        if (b->depth_ > 1)
            moved_.push_back(b);
        else
            writePose(*b);
    }
    if (moved_.empty()) return;
    std::stable_sort(moved_.begin(), moved_.end(),
                     [](const Body* a, const Body* b) { return a->depth_ < b->depth_; });
    for (Body* b : moved_)
        writePose(*b);
    for (Body* b : moved_)
        b->pose_.take(b->transform(), PoseSignature::of(b->transform()));
}

void PhysicsWorld::writePose(Body& b) {
    Transform& t = b.transform();
    const b2Transform& xf = b.body_->GetTransform();
    float angle = b.body_->GetAngle();
    bool root = !t.parent();
    if (xf.p.x != b.writtenPosition_.x || xf.p.y != b.writtenPosition_.y) {
        if (root)
            t.setLocalPosition({xf.p.x, xf.p.y, t.localPosition().z});
        else
            t.setPosition({xf.p.x, xf.p.y, t.position().z});
    }
    if (angle != b.writtenAngle_) {
        if (root)
            t.setLocalRotation(physics::quatOf(xf.q));
        else
            t.setRotation(physics::quatOf(xf.q));
    }
    b.writtenPosition_ = fromB2(xf.p);
    b.writtenAngle_ = angle;
    if (root) b.pose_.take(t, PoseSignature::of(t));
}

void PhysicsWorld::scanTriggers() {
    for (Collider* c : sensing_) {
        if (c->fixtures_.empty()) continue;
        b2Body* body = c->fixtures_.front()->GetBody();
        if (!body->IsEnabled() || body->GetType() == b2_dynamicBody) continue;
        for (b2Fixture* f : c->fixtures_) {
            TriggerOverlaps query(*tracker_, *c, *f, steps_);
            world_->QueryAABB(&query, f->GetAABB(0));
        }
    }
}

}  // namespace nl
