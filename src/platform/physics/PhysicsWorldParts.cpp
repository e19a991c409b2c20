// Bodies, colliders and joints coming into the world and leaving it.
#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Body.h"
#include "platform/physics/Box2dMath.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PoseSignature.h"
#include "platform/physics/ShapeFrame.h"
#include "platform/physics/ShapeList.h"

namespace nl {

using physics::kDegToRad;
using physics::kUnlisted;
using physics::toB2;

// Brings bodies and colliders into Box2D in two stages. Enabling lists a component and queues it
// in due_; flush later turns a body into a b2Body through realize, and a collider into fixtures
// through attach. Fixtures go on the nearest body at or above the collider's object, or on a
// static body of the collider's own when there is none. Disabling a body only switches its b2Body
// off, while disabling a collider destroys its fixtures; forget removes either from the lists, the
// queue and Box2D.
template <typename T>
void PhysicsWorld::enlist(std::vector<T*>& list, T& item) {
    if (item.worldIndex_ != kUnlisted) return;
    item.worldIndex_ = list.size();
    list.push_back(&item);
}

template <typename T>
void PhysicsWorld::unlist(std::vector<T*>& list, T& item) {
    if (item.worldIndex_ == kUnlisted) return;
    T* last = list.back();
    list[item.worldIndex_] = last;
    last->worldIndex_ = item.worldIndex_;
    list.pop_back();
    item.worldIndex_ = kUnlisted;
}

void PhysicsWorld::due(Component& c, bool isBody) {
    collidersTouched_ = true;
    // The flag keeps a component from being queued twice, and isBody must match its real type,
    // since the casts here and in flush are unchecked.
    bool& queued = isBody ? static_cast<Body&>(c).queued_ : static_cast<Collider&>(c).queued_;
    if (queued) return;
    queued = true;
    due_.push_back({&c, isBody});
}

// Waiting components are made in the order they came, so a scene is built in Box2D in the order
// it was loaded (which keeps runs repeatable).
void PhysicsWorld::flush() {
    while (!due_.empty()) {
        std::vector<Due> list;
        // Making a component can queue more, as realize does for child colliders. Taking the batch
        // out first keeps this loop's iterators valid, and the outer loop handles the newcomers.
        list.swap(due_);
        for (Due d : list) {
            if (d.isBody) {
                auto& b = static_cast<Body&>(*d.component);
                // A cleared flag means buildFixtures has already made this body ahead of its turn,
                // for a collider that needed it.
                if (!b.queued_) continue;
                b.queued_ = false;
                if (b.live_) realize(b);
            } else {
                auto& c = static_cast<Collider&>(*d.component);
                if (!c.queued_) continue;
                c.queued_ = false;
                if (c.live_ && !c.isDestroyed()) attach(c);
            }
        }
    }
}

void PhysicsWorld::enable(Body& b) {
    enlist(bodies_, b);
    b.live_ = true;
    due(b, true);
}

void PhysicsWorld::disable(Body& b) {
    b.live_ = false;
    b.moveTarget_.reset();
    b.turnTarget_.reset();
    // A body that is missing or already off skips the contact work below.
    if (!b.body_ || !b.body_->IsEnabled()) return;
    b.body_->SetEnabled(false);
    tracker_->drain();
    endContactsOf(b);
}

void PhysicsWorld::forget(Body& b) {
    if (b.live_) disable(b);
    b.queued_ = false;
    // The queue holds plain pointers, so no entry may outlast the component.
    std::erase_if(due_, [&](const Due& d) { return d.component == &b; });
    // A copy, because detach erases from b.colliders_ while the loop runs. The colliders must let
    // go before DestroyBody, which frees the fixtures they point to.
    std::vector<Collider*> carried = b.colliders_;
    for (Collider* c : carried) {
        detach(*c, true);
        if (c->live_) due(*c, false);  // it belongs to another body, or to the scenery, now
    }
    if (b.body_) {
        // Box2D destroys a body's joints along with it, so this one has to go first.
        if (b.freezeJoint_) world_->DestroyJoint(b.freezeJoint_);
        world_->DestroyBody(b.body_);
        tracker_->drain();
    }
    b.freezeJoint_ = nullptr;
    b.body_ = nullptr;
    unlist(bodies_, b);
    b.world_ = nullptr;
}

void PhysicsWorld::enable(Collider& c) {
    collidersTouched_ = true;
    enlist(colliders_, c);
    c.live_ = true;
    due(c, false);
}

void PhysicsWorld::disable(Collider& c) {
    collidersTouched_ = true;
    c.live_ = false;
    detach(c, true);
}

void PhysicsWorld::forget(Collider& c) {
    collidersTouched_ = true;
    if (c.live_) disable(c);
    c.queued_ = false;
    std::erase_if(due_, [&](const Due& d) { return d.component == &c; });
    detach(c, true);
    unlist(colliders_, c);
    c.world_ = nullptr;
}

void PhysicsWorld::endContactsOf(Body& b) {
    for (Collider* c : b.colliders_)
        tracker_->endPairsOf(*c);
    tracker_->deliver();
}

Body* PhysicsWorld::nearestBody(const Collider& c) const {
    // The walk starts at the collider's own object, and the first body found wins, whether or not
    // it is live.
    for (SceneObject* o = &c.object(); o; o = o->parentObject())
        if (Body* b = o->getComponent<Body>()) return b;
    return nullptr;
}

void PhysicsWorld::realize(Body& b) {
    if (!b.body_) {
        Transform& t = b.transform();
        b2BodyDef def;
        def.type = physics::toB2(b.type_);
        def.position = toB2(t.position().xy());
        def.angle = t.angle() * kDegToRad;
        def.linearVelocity = toB2(b.velocityBeforeCreation_);
        def.angularVelocity = b.spinBeforeCreation_ * kDegToRad;
        def.linearDamping = b.linearDrag_;
        def.angularDamping = b.angularDrag_;
        def.gravityScale = b.gravityScale_;
        def.fixedRotation = hasFlag(b.constraints_, BodyConstraints::FreezeRotation);
        def.enabled = b.simulated_;
        def.userData.pointer = reinterpret_cast<std::uintptr_t>(&b);
        b.body_ = world_->CreateBody(&def);
        // Constraints are recorded as None because the definition carries no position freeze;
        // applyConstraints is called further down.
        b.applied_ = {b.type_,         b.simulated_,  b.massFromColliders_, b.mass_,
                      b.gravityScale_, b.linearDrag_, b.angularDrag_,       BodyConstraints::None};
        // writeBack compares against this pose and leaves the transform alone until the body moves
        // away from it.
        b.writtenPosition_ = t.position().xy();
        b.writtenAngle_ = def.angle;
        b.builtScale_ = t.worldScale();
        PoseSignature s = PoseSignature::of(t);
        b.pose_.take(t, s);
        b.depth_ = s.depth;
    } else {
        // Back after being switched off: it carries on from where its transform is now.
        b.pose_ = {};
        syncPose(b);
        if (b.body_->IsEnabled() != b.simulated_) b.body_->SetEnabled(b.simulated_);
        b.applied_.simulated = b.simulated_;
    }
    // Finds colliders this body takes over. If it sits between a parent body and a collider below,
    // that collider is queued, and attach moves it here.
    for (Collider* c : b.object().getComponentsInChildren<Collider>())
        if (c->live_ && c->owner_ != &b && nearestBody(*c) == &b) due(*c, false);
    // These were attached while the body had no b2Body, so buildFixtures returned without making
    // anything.
    for (Collider* c : b.colliders_)
        if (c->fixtures_.empty()) buildFixtures(*c);
    applyConstraints(b, true);
    applyMass(b);
}

void PhysicsWorld::attach(Collider& c) {
    collidersTouched_ = true;
    Body* owner = nearestBody(c);
    if (owner == c.owner_ && (!c.fixtures_.empty() || c.ownBody_)) return;
    // The old owner must be let go before owner_ changes. Passing false leaves the collider's
    // contact pairs open, since it is only being moved.
    detach(c, false);
    c.owner_ = owner;
    if (owner) owner->colliders_.push_back(&c);
    buildFixtures(c);
}

void PhysicsWorld::detach(Collider& c, bool leaving) {
    collidersTouched_ = true;
    // Fixtures go while owner_ is still set, because the owner's mass is reapplied, and before
    // ownBody_ is destroyed, which would free them.
    destroyFixtures(c, leaving);
    if (c.owner_) std::erase(c.owner_->colliders_, &c);
    c.owner_ = nullptr;
    // Makes the next full pass of a step look up the contact hooks again.
    c.heardAtEpoch_ = 0;
    if (c.ownBody_) {
        world_->DestroyBody(c.ownBody_);
        c.ownBody_ = nullptr;
        tracker_->drain();
    }
}

void PhysicsWorld::destroyFixtures(Collider& c, bool leaving) {
    collidersTouched_ = true;
    if (!c.fixtures_.empty()) {
        // A collider's fixtures all sit on one body, so the first one tells which.
        b2Body* body = c.fixtures_.front()->GetBody();
        for (b2Fixture* f : c.fixtures_)
            body->DestroyFixture(f);
        c.fixtures_.clear();
        tracker_->drain();
        if (c.owner_ && c.owner_->body_ == body) applyMass(*c.owner_);
    }
    if (leaving && tracker_->hasPairs(c)) {
        tracker_->endPairsOf(c);
        tracker_->deliver();
    }
}

ShapeFrame PhysicsWorld::frameFor(const Collider& c) const {
    const Transform& t = c.transform();
    Vec3 scale = t.worldScale();
    ShapeFrame f;
    f.scale = {scale.x, scale.y};
    if (!c.owner_) return f;  // scenery has a body of its own at its object's pose
    const Transform& bt = c.owner_->transform();
    Vec2 d = t.position().xy() - bt.position().xy();
    float bodyAngle = bt.angle() * kDegToRad, rel = t.angle() * kDegToRad - bodyAngle;
    float cb = std::cos(bodyAngle), sb = std::sin(bodyAngle);
    // Turns the offset into the body's axes. For a body at (2, 3) turned 90 degrees and a collider
    // at (2, 5), d is (0, 2) and the origin becomes (2, 0).
    f.origin = {cb * d.x + sb * d.y, -sb * d.x + cb * d.y};
    f.cosine = std::cos(rel);
    f.sine = std::sin(rel);
    return f;
}

void PhysicsWorld::buildFixtures(Collider& c) {
    collidersTouched_ = true;
    b2Body* body = nullptr;
    if (c.owner_) {
        Body& owner = *c.owner_;
        if (!owner.body_ && owner.live_ && owner.queued_) {
            // Cleared before realize so that flush skips the entry still in the queue. Returning
            // afterwards avoids making the fixtures twice.
            owner.queued_ = false;
            realize(owner);  // makes this collider's fixtures too
            return;
        }
        if (!owner.body_) return;  // made when its body comes into the world
        body = owner.body_;
    } else {
        if (!c.ownBody_) {
            b2BodyDef def;
            // The type stays at Box2D's default, static.
            def.position = toB2(c.transform().position().xy());
            def.angle = c.transform().angle() * kDegToRad;
            c.ownBody_ = world_->CreateBody(&def);
        }
        body = c.ownBody_;
    }
    ShapeList shapes;
    c.buildShapes(frameFor(c), shapes);
    if (!shapes.problem().empty())
        Log::warning("\"" + c.object().path() + "\": " + shapes.problem() +
                     "; the collider leaves that part out.");
    for (const auto& shape : shapes.shapes()) {
        b2FixtureDef def;
        // CreateFixture clones the shape, so the local list may go at the end of this method.
        def.shape = &asB2Shape(shape);
        def.density = c.density_;
        def.friction = c.friction_;
        def.restitution = c.bounciness_;
        def.isSensor = c.isTrigger_;
        // TriggerOverlaps reads this pointer to get from a fixture back to its collider.
        def.userData.pointer = reinterpret_cast<std::uintptr_t>(&c);
        c.fixtures_.push_back(body->CreateFixture(&def));
    }
    // From here on the built values are recorded; refreshFields and syncColliderPose compare with
    // them to decide what to redo.
    c.builtDigest_ = c.fullDigest();
    Vec3 scale = c.transform().worldScale();
    c.builtScale_ = {scale.x, scale.y};
    c.builtTrigger_ = c.isTrigger_;
    c.builtFriction_ = c.friction_;
    c.builtBounciness_ = c.bounciness_;
    c.builtDensity_ = c.density_;
    c.pose_.take(c.transform(),
                 PoseSignature::of(c.transform(), c.owner_ ? &c.owner_->transform() : nullptr));
    // Box2D recomputes a body's mass when a fixture with density is added, so the body's own mass
    // setting is applied again last.
    if (c.owner_) applyMass(*c.owner_);
}

}  // namespace nl
