#include "platform/physics/Collider.h"

#include <algorithm>

#include "platform/core/Describe.h"
#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace nl {

namespace {
std::uint32_t nextColliderId() {
    static std::uint32_t next = 0;  // ids name pairs of colliders; never reused
    return ++next;
}
}  // namespace

Collider::Collider() : id_(nextColliderId()) {}

Collider::~Collider() {
    if (world_) world_->forget(*this);
}

void Collider::describe(Describe<Collider>& d) {
    d.field("offset", &Collider::offset_);
    d.field("isTrigger", &Collider::isTrigger_);
    d.field("friction", &Collider::friction_);
    d.field("bounciness", &Collider::bounciness_);
    d.field("density", &Collider::density_);
}

void Collider::onEnable() {
    if (!world_) world_ = engine().system<PhysicsWorld>();
    if (world_) world_->enable(*this);
}

void Collider::onDisable() {
    if (world_) world_->disable(*this);
}

void Collider::onDestroy() {
    if (world_) world_->forget(*this);
}

// Changes take effect at once, so that what a hook sets is what the next query or step sees.
void Collider::changedNow() {
    fieldsChanged();
    if (world_ && live_) world_->syncCollider(*this);
}
void Collider::setTrigger(bool trigger) {
    isTrigger_ = trigger;
    changedNow();
}
void Collider::setOffset(Vec2 offset) {
    offset_ = offset;
    changedNow();
}
void Collider::setFriction(float friction) {
    friction_ = friction;
    changedNow();
}
void Collider::setBounciness(float bounciness) {
    bounciness_ = bounciness;
    changedNow();
}
void Collider::setDensity(float density) {
    density_ = std::max(0.0f, density);
    changedNow();
}
void Collider::geometryChanged() {
    changedNow();
}

// However a field was written, the next step looks at every collider again.
void Collider::onFieldsWritten() {
    if (world_) world_->collidersTouched_ = true;
}

Body* Collider::attachedBody() const {
    if (world_ && queued_) world_->flush();
    return owner_;
}

}  // namespace nl
