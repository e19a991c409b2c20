/*
 * Holds one node of the scene tree with its flags, its transform and the components it owns. The
 * links between objects live in the transforms, so walks up and down the tree go through them and
 * come back to the objects. Component searches match by dynamic_cast and hand out bare pointers,
 * while ownership stays here. State that has no public setter is changed through the friend
 * classes.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EngineObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace nl {

class Component;
class Engine;

// A scene object: name, tag, active flag, transform and components. Objects are owned by the
// engine; create them through Engine::createObject, clone or load them from content.
class SceneObject : public EngineObject {
public:
    SceneObject(Engine& engine, std::string name);
    ~SceneObject() override;

    Engine& engine() const { return *engine_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag);
    bool compareTag(std::string_view tag) const { return tag_ == tag; }

    bool activeFlag() const { return activeFlag_; }
    bool activeInScene() const { return activeInScene_; }
    void setActive(bool active);

    // Destruction is asked for now and happens at the end of the frame.
    bool isDestroyed() const { return destroyRequested_; }
    bool isTemplate() const { return template_; }
    bool isPersistent() const;

    template <typename T, typename... Args>
    T& addComponent(Args&&... args) {
        // The reference is taken before the move, because the pointer is null once attach has the
        // component.
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }
    Component& attach(std::unique_ptr<Component> component);

    template <typename T>
    T* getComponent() const {
        // The cast also matches classes derived from T. With several matches the one attached
        // first wins.
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <typename T>
    T* getComponentInChildren(bool includeInactive = false) const {
        // Templates are exempt from the activity test, so a search in one works although
        // activeInScene_ starts out false.
        if (!includeInactive && !activeInScene_ && !template_) return nullptr;
        if (auto* t = getComponent<T>()) return t;
        // The search goes depth first, an object's own components before its children's. An
        // inactive child ends the search of its whole branch unless inactive objects are included.
        for (Transform* c : transform_.children())
            if (auto* t = c->object().getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren(out, includeInactive);
        return out;
    }
    template <typename T>
    T* getComponentInParent() const {
        // The walk starts at this object itself and tests no activity on the way up to the root.
        for (const SceneObject* o = this; o; o = o->parentObject())
            if (auto* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    SceneObject* parentObject() const {
        return transform_.parent() ? &transform_.parent()->object() : nullptr;
    }
    // "Root/Child/Grandchild", for messages.
    std::string path() const;

private:
    friend class Engine;
    friend class Transform;
    friend class SceneBuilder;
    friend class TemplateStore;
    friend class Component;
    template <typename T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        // Every level appends to the same vector, so results come in tree order, parents before
        // children.
        if (!includeInactive && !activeInScene_ && !template_) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (Transform* c : transform_.children())
            c->object().collectInChildren(out, includeInactive);
    }
    void parentChanged();
    std::size_t rootIndex() const;

    Engine* engine_;
    std::string name_;
    std::string tag_ = "Untagged";
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeFlag_ = true;
    // setActive does not write this: it changes activeFlag_ and, in the world, notifies the
    // engine.
    bool activeInScene_ = false;
    bool destroyRequested_ = false;
    bool template_ = false;
    bool persistent_ = false;  // meaningful on roots: kept across scene loads
    bool inWorld_ = false;  // lifecycle hooks have started for it (loaded or cloned into the scene)
};

}  // namespace nl
