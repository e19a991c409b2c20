#pragma once
#include <string>

#include "platform/core/Describe.h"
#include "platform/core/FieldTraits.h"
#include "platform/core/OpArg.h"
#include "platform/core/Ref.h"

namespace nl {

// The optional argument of an operation in content: a number, a string or a boolean (whole
// numbers stay whole).
template <>
struct FieldTraits<OpArg> {
    static bool load(const nlohmann::json& j, OpArg& v, FieldContext& c);
    static nlohmann::json dump(const OpArg& v);
};

// A listener authored in content: call the named operation of a component of the target object,
// through the type's reflection, with the optional argument:
//   { "target": "GameManager", "component": "GameManager", "operation": "LoadNextLevel",
//     "argument": true }
// The component "SceneObject" stands for the object itself, with the operation "SetActive" (bool).
// Without "component", the first component of the target that has the operation is used. A
// target with several components of the type names one with "index" (0 for the first).
struct UIListener {
    Ref<SceneObject> target;
    std::string component;
    std::string operation;
    OpArg argument;
    int index = -1;

    static void describe(Describe<UIListener>& d);

    // Calls it; a warning (naming `owner`) and false when the target, component or operation is
    // not there.
    bool call(const std::string& owner) const;
    // What is wrong with it, or empty when it can be called.
    std::string problem() const;
    // Why the component it calls is a guess (the target holds several that fit), or empty.
    std::string ambiguity() const;
};

}  // namespace nl
