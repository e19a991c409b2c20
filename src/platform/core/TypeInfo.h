#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/core/OpArg.h"

namespace nl {

class Component;
class FieldContext;
class CloneMap;

struct FieldInfo {
    std::string name;
    std::function<bool(void* self, const nlohmann::json&, FieldContext&)> load;
    std::function<nlohmann::json(const void* self)> dump;
    std::function<void(void* self, const void* from, const CloneMap&)> copy;
    // Of a field that is nothing but floats (a float, a vector, a colour): how many, and a writer
    // that sets `count` of them from part `first` in place. It makes the checks a load of the
    // whole value would make and writes nothing (false) when one fails, so that a caller can fall
    // back on `load` for the report. Animators write fields every frame; this spares them JSON.
    int floatCount = 0;
    std::function<bool(void* self, int first, const float* values, int count)> writeFloats;
};

enum class OpArgKind { None, Int, Float, String, Bool };

struct OpInfo {
    std::string name;
    OpArgKind arg = OpArgKind::None;
    std::function<void(void* self, const OpArg&)> call;
};

// What the engine knows of a component type or a record: its authored fields and named operations.
// `self` pointers of a component type point at its Component base.
struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;  // empty for records
    std::vector<FieldInfo> fields;
    // Keys that authored content may hold and that the type does not use: read past in silence.
    std::vector<std::string> ignored;
    std::vector<OpInfo> ops;
    // Of a behaviour type: the contact hooks it declares (BehaviourHook bits, Behaviour.h).
    std::uint32_t hooks = 0xffffffffu;
    // Of a behaviour type: the per-frame hooks it declares (FrameHook bits, Behaviour.h).
    std::uint32_t frameHooks = 0xffffffffu;

    const FieldInfo* field(std::string_view n) const {
        for (auto& f : fields)
            if (f.name == n) return &f;
        return nullptr;
    }
    bool ignores(std::string_view n) const {
        for (auto& i : ignored)
            if (i == n) return true;
        return false;
    }
    const OpInfo* op(std::string_view n) const {
        for (auto& o : ops)
            if (o.name == n) return &o;
        return nullptr;
    }
    // Makes a fresh component of this type with this type's identity.
    std::unique_ptr<Component> make() const;
};

}  // namespace nl
