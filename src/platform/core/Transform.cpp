/*
 * Keeps a local pose per transform and works out world values on request by recursing through
 * parent_, so nothing is cached and nothing goes stale when a parent moves. The world setters turn
 * their argument into the parent's space and hand it to the local setters, which store it and bump
 * version_. Moving a parent therefore leaves its children's version_ unchanged. The tree is linked
 * both ways, and setParent keeps parent_ and the parents' children_ lists in step.
 */
#include "platform/core/Transform.h"

#include <algorithm>

#include "platform/core/SceneObject.h"

namespace nl {

void Transform::setLocalPosition(Vec3 p) {
    localPosition_ = p;
    ++version_;
}
void Transform::setLocalRotation(Quat q) {
    localRotation_ = q.normalized();
    ++version_;
}
void Transform::setLocalScale(Vec3 s) {
    localScale_ = s;
    ++version_;
}

Vec3 Transform::position() const {
    return parent_ ? parent_->toWorld(localPosition_) : localPosition_;
}

Quat Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

Vec3 Transform::worldScale() const {
    // Multiplied axis by axis, without regard to rotation between the levels, so a turned child
    // under an unevenly scaled parent gets no shear.
    return parent_ ? Vec3::scale(parent_->worldScale(), localScale_) : localScale_;
}

Vec3 Transform::toWorld(Vec3 local) const {
    // Scale first, then rotation, then translation. With position (10,0,0), scale 2 and no
    // rotation, local (1,0,0) becomes (12,0,0).
    return position() + rotation().rotate(Vec3::scale(worldScale(), local));
}

Vec3 Transform::toLocal(Vec3 world) const {
    // Undoes toWorld in reverse order: translation, rotation, then scale. World (12,0,0) in the
    // example there gives back (1,0,0).
    Vec3 d = rotation().inverse().rotate(world - position());
    Vec3 s = worldScale();
    // An axis scaled to zero has no inverse; its coordinate comes out as 0 instead of infinity or
    // NaN.
    auto safe = [](float v, float k) { return k != 0 ? v / k : 0.0f; };
    return {safe(d.x, s.x), safe(d.y, s.y), safe(d.z, s.z)};
}

void Transform::setPosition(Vec3 p) {
    setLocalPosition(parent_ ? parent_->toLocal(p) : p);
}

void Transform::setRotation(Quat q) {
    setLocalRotation(parent_ ? parent_->rotation().inverse() * q : q);
}

void Transform::setPositionAndRotation(Vec3 p, Quat q) {
    setPosition(p);
    setRotation(q);
}

void Transform::detachChild(Transform* c) {
    std::erase(children_, c);
}

void Transform::setParent(Transform* newParent, bool keepWorldPose) {
    if (newParent == parent_) return;
    // Refuse cycles: an object cannot become its own descendant.
    if (newParent && (newParent == this || newParent->isChildOf(*this))) return;
    // Taken before relinking, because these calls walk parent_ and would give other values under
    // the new parent.
    Vec3 worldPos = position();
    Quat worldRot = rotation();
    Vec3 scale = worldScale();
    if (parent_) parent_->detachChild(this);
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    if (keepWorldPose) {
        setPosition(worldPos);
        setRotation(worldRot);
        Vec3 ps = parent_ ? parent_->worldScale() : Vec3{1, 1, 1};
        // World scale 3 under a parent of scale 2 is stored as 1.5. A zero parent axis keeps the
        // world value as the local one, so the child's own scale is not lost.
        auto safe = [](float v, float k) { return k != 0 ? v / k : v; };
        setLocalScale({safe(scale.x, ps.x), safe(scale.y, ps.y), safe(scale.z, ps.z)});
    }
    // Counts even when the local pose is kept, since the same local pose under another parent is
    // another world pose.
    ++version_;
    owner_->parentChanged();
}

std::size_t Transform::siblingIndex() const {
    if (!parent_) return owner_->rootIndex();
    auto& sib = parent_->children_;
    return static_cast<std::size_t>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::setSiblingIndex(std::size_t index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    std::erase(sib, this);
    // Clamped after the erase, so the index counts among the other siblings: in [a, b, c], moving
    // a to 5 clamps to 2 and gives [b, c, a].
    index = std::min(index, sib.size());
    sib.insert(sib.begin() + static_cast<std::ptrdiff_t>(index), this);
}

// Takes the first child whose name matches at each level and does not go back to try a namesake.
// An empty path returns this transform, an unmatched part null.
Transform* Transform::find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty() && cur) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_) {
            if (c->owner_->name() == part) {
                next = c;
                break;
            }
        }
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

// Starts at the parent, so a transform is not its own child; setParent tests that case separately.
bool Transform::isChildOf(const Transform& ancestor) const {
    for (Transform* p = parent_; p; p = p->parent_)
        if (p == &ancestor) return true;
    return false;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return *t;
}

}  // namespace nl
