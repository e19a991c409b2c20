/*
 * Changes a scene object's tag, active flag and component list, and tells the engine of a change
 * once the object is in the world. Until then changes are only stored. The new value is in place
 * before the engine is called, so the engine finds the object in its new state.
 */
#include "platform/core/SceneObject.h"

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"

namespace nl {

SceneObject::SceneObject(Engine& engine, std::string name)
    : engine_(&engine), name_(std::move(name)), transform_(*this) {}

// Components go first, while the object they point back to is still whole.
SceneObject::~SceneObject() {
    while (!components_.empty())
        components_.pop_back();
}

void SceneObject::setTag(std::string tag) {
    if (tag == tag_) return;
    std::string old = std::move(tag_);
    tag_ = std::move(tag);
    if (inWorld_) engine_->tagChanged(*this, old);
}

void SceneObject::setActive(bool active) {
    if (activeFlag_ == active) return;
    activeFlag_ = active;
    if (inWorld_) engine_->objectActivityChanged(*this);
}

bool SceneObject::isPersistent() const {
    const SceneObject* root = this;
    while (root->parentObject())
        root = root->parentObject();
    return root->persistent_;
}

Component& SceneObject::attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.object_ = this;
    // typeid on the reference gives the dynamic type, so a component handed over as its base class
    // is still looked up as what it is. A type set earlier is kept.
    if (!c.type_) c.type_ = TypeRegistry::find(std::type_index(typeid(c)));
    components_.push_back(std::move(component));
    if (inWorld_) engine_->componentAttached(*this, c);
    return c;
}

void SceneObject::parentChanged() {
    if (inWorld_) engine_->objectActivityChanged(*this);
}

std::size_t SceneObject::rootIndex() const {
    auto roots = engine_->roots();
    for (std::size_t i = 0; i < roots.size(); ++i)
        if (roots[i] == this) return i;
    return 0;
}

std::string SceneObject::path() const {
    return parentObject() ? parentObject()->path() + "/" + name_ : name_;
}

}  // namespace nl
