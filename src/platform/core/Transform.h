#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/Quat.h"
#include "platform/core/Vec3.h"

namespace nl {

class SceneObject;

// Local pose of an object and its place in the tree. World values are composed from the parents
// on request; the trees in this game are shallow.
class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& object() const { return *owner_; }

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 p);
    void setLocalRotation(Quat q);
    void setLocalScale(Vec3 s);

    Vec3 position() const;
    Quat rotation() const;
    Vec3 worldScale() const;
    void setPosition(Vec3 p);
    void setRotation(Quat q);
    void setPositionAndRotation(Vec3 p, Quat q);

    // 2D helpers: angles in degrees about z.
    float angle() const { return rotation().zDegrees(); }
    float localAngle() const { return localRotation_.zDegrees(); }
    void setAngle(float degrees) { setRotation(Quat::fromZ(degrees)); }
    void setLocalAngle(float degrees) { setLocalRotation(Quat::fromZ(degrees)); }
    void translate(Vec3 delta) { setPosition(position() + delta); }
    Vec3 right() const { return rotation().rotate({1, 0, 0}); }
    Vec3 up() const { return rotation().rotate({0, 1, 0}); }

    Vec3 toWorld(Vec3 local) const;
    Vec3 toLocal(Vec3 world) const;

    Transform* parent() const { return parent_; }
    // keepWorldPose: the object stays where it is on screen; otherwise its local pose is kept.
    void setParent(Transform* newParent, bool keepWorldPose = true);
    std::size_t childCount() const { return children_.size(); }
    Transform* child(std::size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
    const std::vector<Transform*>& children() const { return children_; }
    std::size_t siblingIndex() const;
    void setSiblingIndex(std::size_t index);
    // Finds a descendant by a slash-separated path of names ("Panel/Button").
    Transform* find(std::string_view path) const;
    bool isChildOf(const Transform& ancestor) const;
    Transform& root();

    // Bumped on every change of this transform's own pose; systems that mirror a pose (bodies)
    // compare it.
    std::uint32_t version() const { return version_; }

private:
    friend class SceneObject;
    friend class Engine;
    void detachChild(Transform* c);

    SceneObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_{1, 1, 1};
    std::uint32_t version_ = 0;
};

}  // namespace nl
