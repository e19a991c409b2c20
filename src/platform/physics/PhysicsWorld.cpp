#include "platform/physics/PhysicsWorld.h"

#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <cmath>

#include "platform/physics/Body.h"
#include "platform/physics/Box2dMath.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/WakeQuery.h"
#include "platform/physics/WorldListener.h"

namespace nl {

using physics::fromB2;
using physics::toB2;

namespace {
constexpr Vec2 kDefaultGravity{0, -9.81f};

// A body that friction cannot hold still: it rolls, slides freely or swings on a joint.
bool canRoll(const b2Body& b) {
    if (b.GetJointList()) return true;
    for (const b2Fixture* f = b.GetFixtureList(); f; f = f->GetNext())
        if (!f->IsSensor() && (f->GetType() == b2Shape::e_circle || f->GetFriction() <= 0))
            return true;
    return false;
}

bool turnedBeyond(Vec2 a, Vec2 b, float degrees) {
    float la = a.length(), lb = b.length();
    if (la <= 0 || lb <= 0) return la != lb;
    float cosine = (a.x * b.x + a.y * b.y) / (la * lb);
    return cosine < std::cos(degrees * 3.14159265f / 180.0f);
}

// The closest fixture along a ray, skipping triggers unless they are wanted.
class ClosestHit : public b2RayCastCallback {
public:
    explicit ClosestHit(bool triggers) : triggers_(triggers) {}
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        if ((f->IsSensor() && !triggers_) || !f->GetUserData().pointer) return -1;
        fixture = f;
        this->point = point;
        this->normal = normal;
        return fraction;
    }
    b2Fixture* fixture = nullptr;
    b2Vec2 point, normal;

private:
    bool triggers_;
};
}  // namespace

PhysicsWorld::PhysicsWorld()
    : tracker_(std::make_unique<ContactTracker>()),
      listener_(std::make_unique<WorldListener>(*tracker_)),
      moverWakes_(std::make_unique<WakeQuery>()),
      world_(std::make_unique<b2World>(toB2(kDefaultGravity))),
      gravityWokenFor_(kDefaultGravity),
      turnWokenFor_(kDefaultGravity) {
    world_->SetContactListener(listener_.get());
    world_->SetDestructionListener(listener_.get());
    b2BodyDef anchor;
    anchor_ = world_->CreateBody(&anchor);
}

// Components outliving the world (they should not) are told that it is gone.
PhysicsWorld::~PhysicsWorld() {
    for (Body* b : bodies_) {
        b->world_ = nullptr;
        b->body_ = nullptr;
        b->freezeJoint_ = nullptr;
        b->colliders_.clear();
    }
    for (Collider* c : colliders_) {
        c->world_ = nullptr;
        c->owner_ = nullptr;
        c->ownBody_ = nullptr;
        c->fixtures_.clear();
        c->pairs_.clear();
    }
    for (HingeJoint* j : joints_) {
        j->world_ = nullptr;
        j->joint_ = nullptr;
    }
    world_.reset();
}

Vec2 PhysicsWorld::gravity() const {
    return fromB2(world_->GetGravity());
}

// Box2D lets sleeping bodies sleep on whatever the gravity becomes; in a game where the gravity
// follows the phone's tilt, a resting box must slide when the phone is turned far enough, and a
// ball roll when it is turned at all. Changes are counted from the gravity the bodies were last
// woken for, so that slow turns add up.
void PhysicsWorld::setGravity(Vec2 gravity) {
    world_->SetGravity(toB2(gravity));
    float change = Vec2::distance(gravity, gravityWokenFor_);
    if (change <= 0.02f * gravity.length() + 0.01f) return;
    gravityWokenFor_ = gravity;
    bool turned = turnedBeyond(gravity, turnWokenFor_, kRestingTurnDegrees);
    if (turned) turnWokenFor_ = gravity;
    for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext())
        if (b->GetType() == b2_dynamicBody && !b->IsAwake() && (turned || canRoll(*b)))
            b->SetAwake(true);
}

RaycastHit PhysicsWorld::raycast(Vec2 origin, Vec2 direction, float distance, bool hitTriggers) {
    flush();
    syncScene(false, 0);
    Vec2 d = direction.normalized();
    bool bounded = std::isfinite(distance);
    float length = bounded ? distance : kUnboundedRay;
    if (d.lengthSquared() == 0 || !(length > 0) || !std::isfinite(origin.x + origin.y)) return {};
    ClosestHit hit(hitTriggers);
    world_->RayCast(&hit, toB2(origin), toB2(origin + d * length));
    if (!hit.fixture) return {};
    if (!bounded) {
        // A ray thousands of units long places its hit coarsely; cast again just past it.
        float near = Vec2::distance(origin, fromB2(hit.point)) + 1.0f;
        ClosestHit again(hitTriggers);
        world_->RayCast(&again, toB2(origin), toB2(origin + d * near));
        if (again.fixture) hit = again;
    }
    RaycastHit out;
    out.collider = reinterpret_cast<Collider*>(hit.fixture->GetUserData().pointer);
    out.point = fromB2(hit.point);
    out.normal = fromB2(hit.normal);
    out.distance = Vec2::distance(origin, out.point);
    out.fraction = bounded ? out.distance / length : 0;
    return out;
}

void PhysicsWorld::physicsStep(float dt) {
    flush();
    syncScene(true, dt);
    stepping_ = true;
    world_->Step(dt, kVelocityIterations, kPositionIterations);
    stepping_ = false;
    ++steps_;
    tracker_->drain();
    writeBack();
    scanTriggers();
    tracker_->reconcile(steps_);
    tracker_->deliver();
}

}  // namespace nl
