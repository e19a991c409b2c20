#pragma once
#include <cstdint>

#include "platform/core/EngineObject.h"
#include "platform/core/Ref.h"

namespace nl {

class Engine;
class SceneObject;
class Transform;
struct TypeInfo;
template <typename T>
class Describe;

// Something attached to an object. Engine components (bodies, sprites, sources) and the game's
// behaviours share these lifecycle hooks.
class Component : public EngineObject {
public:
    Component() = default;
    ~Component() override = default;

    SceneObject& object() const { return *object_; }
    Transform& transform() const;
    Engine& engine() const;
    const TypeInfo* typeInfo() const { return type_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool activeAndEnabled() const;
    bool isDestroyed() const;
    bool created() const { return created_; }

    template <typename T>
    T* getComponent() const;

    // Moves whenever an authored field is written through its description (a load, a clone, an
    // animation) and whenever a setter says so: a system that mirrors the fields elsewhere need
    // look at them again only when it has moved.
    std::uint32_t fieldsVersion() const { return fieldsVersion_; }

    // Lifecycle: created once (when loaded or cloned, or when first active), enabled and disabled
    // each time it becomes active or inactive, destroyed once.
    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

protected:
    void fieldsChanged() {
        ++fieldsVersion_;
        onFieldsWritten();
    }
    // Called after fieldsVersion() moves, for a component whose system wants to hear of it.
    virtual void onFieldsWritten() {}

private:
    template <typename T>
    friend class Describe;
    friend class Engine;
    friend class SceneObject;
    friend struct TypeInfo;
    friend class SceneBuilder;
    SceneObject* object_ = nullptr;
    const TypeInfo* type_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;  // onEnable called and onDisable not yet
    bool destroyRequested_ = false;
    std::uint32_t fieldsVersion_ = 0;
};

}  // namespace nl

#include "platform/core/SceneObject.h"

namespace nl {
template <typename T>
T* Component::getComponent() const {
    return object_->getComponent<T>();
}
// Inline, as the physics layer asks it before every contact report it delivers.
inline bool Component::isDestroyed() const {
    return destroyRequested_ || (object_ && object_->isDestroyed());
}
}  // namespace nl
