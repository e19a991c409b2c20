#include "platform/physics/Body.h"

#include <box2d/b2_body.h>

#include "platform/core/Describe.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Box2dMath.h"
#include "platform/physics/PhysicsWorld.h"

namespace nl {

NL_COMPONENT(Body);

using physics::fromB2;
using physics::kDegToRad;
using physics::kRadToDeg;
using physics::toB2;

Body::Body() = default;

Body::~Body() {
    if (world_) world_->forget(*this);
}

void Body::describe(Describe<Body>& d) {
    d.field("bodyType", &Body::type_);
    d.field("simulated", &Body::simulated_);
    d.field("massFromColliders", &Body::massFromColliders_);
    d.field("mass", &Body::mass_);
    d.field("gravityScale", &Body::gravityScale_);
    d.field("linearDrag", &Body::linearDrag_);
    d.field("angularDrag", &Body::angularDrag_);
    d.field("constraints", &Body::constraints_);
    d.op("WakeUp", &Body::wakeUp);
}

// The world is looked up on the first enable and kept. Without a PhysicsWorld the component still
// holds its settings but gets no body.
void Body::onEnable() {
    if (!world_) world_ = engine().system<PhysicsWorld>();
    if (world_) world_->enable(*this);
}

void Body::onDisable() {
    if (world_) world_->disable(*this);
}

void Body::onDestroy() {
    if (world_) world_->forget(*this);
}

// body_ should be read through here: while the component is queued, the pointer may not yet
// reflect what was asked of the world. The result can be null, so test it before use.
b2Body* Body::ready() const {
    if (world_ && queued_) world_->flush();
    return body_;
}

// A setting takes effect at once, so that what a hook sets is what the next query or step sees.
void Body::changed() {
    fieldsChanged();
    // With no body yet, the new value simply stays in its field.
    if (ready()) world_->applyFields(*this);
}

void Body::setType(BodyType type) {
    type_ = type;
    changed();
}

void Body::setSimulated(bool simulated) {
    simulated_ = simulated;
    changed();
}

// Reading a velocity builds nothing: a body waiting to be made starts with the velocity given
// to it, and one switched back on carries on with its own. Making the waiting parts of the world
// on a read would make them at a time that depends on who looked (an input pilot looks before
// every frame, a replay of its run does not), and the run would not replay alike.
Vec2 Body::velocity() const {
    return body_ ? fromB2(body_->GetLinearVelocity()) : velocityBeforeCreation_;
}

// Without a body the value is kept aside, and velocity() returns it from there, so a set followed
// by a get agrees either way.
void Body::setVelocity(Vec2 velocity) {
    if (b2Body* b = ready())
        b->SetLinearVelocity(toB2(velocity));
    else
        velocityBeforeCreation_ = velocity;
}

float Body::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * kRadToDeg : spinBeforeCreation_;
}

void Body::setAngularVelocity(float degreesPerSecond) {
    // Box2D takes radians per second: 180 becomes about 3.14. The stored fallback stays in
    // degrees, as angularVelocity() expects.
    if (b2Body* b = ready())
        b->SetAngularVelocity(degreesPerSecond * kDegToRad);
    else
        spinBeforeCreation_ = degreesPerSecond;
}

Vec2 Body::position() const {
    b2Body* b = ready();
    if (!b) return transform().position().xy();
    // The pose is synchronised before it is read, so this must stay ahead of GetPosition(). The
    // cast is needed because syncPose() takes a non-const Body.
    world_->syncPose(const_cast<Body&>(*this));
    return fromB2(b->GetPosition());
}

void Body::setPosition(Vec2 position) {
    // Physics is flat, so the object's own z is carried over. The transform is written before
    // syncPose(), and it is also what position() reads when there is no body.
    Vec3 now = transform().position();
    transform().setPosition({position.x, position.y, now.z});
    if (ready()) world_->syncPose(*this);
}

float Body::rotation() const {
    b2Body* b = ready();
    if (!b) return transform().angle();
    world_->syncPose(const_cast<Body&>(*this));
    return b->GetAngle() * kRadToDeg;
}

void Body::setRotation(float degrees) {
    transform().setAngle(degrees);
    if (ready()) world_->syncPose(*this);
}

// Only records a target; neither the transform nor the Box2D body moves during this call. A second
// call replaces the first target.
void Body::movePosition(Vec2 position) {
    moveTarget_ = position;
}

void Body::moveRotation(float degrees) {
    turnTarget_ = degrees;
}

float Body::mass() const {
    b2Body* b = ready();
    if (b && type_ == BodyType::Dynamic) return b->GetMass();
    if (!massFromColliders_ || !world_) return mass_;
    return world_->autoMass(*this);
}

void Body::setMass(float mass) {
    if (!(mass > 0)) {
        Log::warning("\"" + object().path() + "\": a body's mass must be above 0, not " +
                     std::to_string(mass) + "; it stays " + std::to_string(this->mass()) + ".");
        return;
    }
    mass_ = mass;
    massFromColliders_ = false;
    changed();
}

void Body::setMassFromColliders(bool fromColliders) {
    massFromColliders_ = fromColliders;
    changed();
}

Vec2 Body::worldCenterOfMass() const {
    b2Body* b = ready();
    return b ? fromB2(b->GetWorldCenter()) : position();
}

void Body::setGravityScale(float scale) {
    gravityScale_ = scale;
    changed();
}

void Body::setLinearDrag(float drag) {
    linearDrag_ = drag;
    changed();
}

void Body::setAngularDrag(float drag) {
    angularDrag_ = drag;
    changed();
}

void Body::setConstraints(BodyConstraints constraints) {
    constraints_ = constraints;
    changed();
}

// Box2D would keep a force given to a body that is switched off and apply it all when the body
// comes back; such pushes are dropped instead.
namespace {
b2Body* pushable(const Body& body, b2Body* b) {
    return b && body.simulated() && body.activeAndEnabled() && body.type() == BodyType::Dynamic
               ? b
               : nullptr;
}
}  // namespace

void Body::addForce(Vec2 force) {
    // The final true wakes a sleeping body; with false, Box2D would ignore the force while it
    // sleeps.
    if (b2Body* b = pushable(*this, ready())) b->ApplyForceToCenter(toB2(force), true);
}

void Body::addImpulse(Vec2 impulse) {
    if (b2Body* b = pushable(*this, ready())) b->ApplyLinearImpulseToCenter(toB2(impulse), true);
}

// A force applied away from the centre of mass also adds torque, unlike addForce().
void Body::addForceAtPosition(Vec2 force, Vec2 worldPoint) {
    if (b2Body* b = pushable(*this, ready())) b->ApplyForce(toB2(force), toB2(worldPoint), true);
}

void Body::addTorque(float torque) {
    if (b2Body* b = pushable(*this, ready())) b->ApplyTorque(torque, true);
}

void Body::addAngularImpulse(float impulse) {
    if (b2Body* b = pushable(*this, ready())) b->ApplyAngularImpulse(impulse, true);
}

bool Body::isSleeping() const {
    b2Body* b = ready();
    if (b && world_) world_->wakeMoved();  // what the moves so far wake is awake already
    return b && !b->IsAwake();
}

void Body::wakeUp() {
    if (b2Body* b = ready()) b->SetAwake(true);
}

}  // namespace nl
