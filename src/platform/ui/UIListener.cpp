/*
 * Loads, checks and calls listeners that content authors by name: a target object, a component, an
 * operation and an argument. problem() and call() find the component through the same lookup, so
 * what passes the check is what gets called. ambiguity() is a separate question: call() does not
 * ask it and takes the first match.
 */
#include "platform/ui/UIListener.h"

#include <algorithm>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/RenamedNames.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeInfo.h"

namespace nl {

bool FieldTraits<OpArg>::load(const nlohmann::json& j, OpArg& v, FieldContext& c) {
    if (j.is_null())
        v = std::monostate{};
    else if (j.is_boolean())
        v = j.get<bool>();
    else if (j.is_number_integer())
        v = j.get<int>();
    else if (j.is_number())
        v = j.get<float>();
    else if (j.is_string())
        v = j.get<std::string>();
    else
        return fieldio::wrongType(j, "a number, a string or a boolean", c);
    return true;
}

nlohmann::json FieldTraits<OpArg>::dump(const OpArg& v) {
    return std::visit(
        [](const auto& x) -> nlohmann::json {
            // An empty argument is written as null, which load() reads back as empty.
            if constexpr (std::is_same_v<std::decay_t<decltype(x)>, std::monostate>)
                return nullptr;
            else
                return x;
        },
        v);
}

void UIListener::describe(Describe<UIListener>& d) {
    NL_FIELDS(d, target, component, operation, argument, index);
}

namespace {
std::vector<Component*> candidates(SceneObject& target, const std::string& type,
                                   const std::string& op) {
    std::vector<Component*> out;
    for (auto& c : target.components()) {
        const TypeInfo* info = c->typeInfo();
        if (!info) continue;
        // Without a type, any component that has the operation will do. With one, only the name is
        // compared, so problem() still has to look for the operation.
        if (type.empty() ? info->op(op) != nullptr : info->name == type) out.push_back(c.get());
    }
    return out;
}

Component* findComponent(SceneObject& target, const std::string& type, const std::string& op,
                         int index) {
    auto all = candidates(target, type, op);
    // A negative index means none was given and picks the first candidate.
    auto at = static_cast<std::size_t>(std::max(index, 0));
    return at < all.size() ? all[at] : nullptr;
}
}  // namespace

std::string UIListener::ambiguity() const {
    SceneObject* t = target.get();
    // An index of 0 or more settles the choice, and "SceneObject" means the target itself, of
    // which there is one.
    if (!t || index >= 0 || component == "SceneObject") return {};
    auto all = candidates(*t, component, operation);
    if (all.size() < 2) return {};
    std::string what = component.empty() ? "with the operation \"" + operation + "\"" : component;
    return "\"" + t->path() + "\" holds " + std::to_string(all.size()) + " components " + what +
           ": name one with \"index\"";
}

std::string UIListener::problem() const {
    SceneObject* t = target.get();
    if (!t) return "its target object is missing";
    if (operation.empty()) return "it names no operation";
    if (component == "SceneObject") {
        if (operation == "SetActive") return {};
        return "objects have no operation \"" + operation + "\" (only SetActive)";
    }
    Component* c = findComponent(*t, component, operation, index);
    // Tells an index past the end from a component that is not there at all: with two candidates,
    // index 2 is reported here.
    if (!c && index > 0 && !candidates(*t, component, operation).empty())
        return "\"" + t->path() + "\" has no component at index " + std::to_string(index);
    if (!c)
        return component.empty() ? "\"" + t->path() + "\" has no component with the operation \"" +
                                       operation + "\""
                                 : "\"" + t->path() + "\" has no component " + component +
                                       RenamedNames::typeHint(component);
    // Can fail only for a named component. The type info needs no null test, since candidates()
    // skips components without it.
    if (!c->typeInfo()->op(operation)) return component + " has no operation \"" + operation + "\"";
    return {};
}

bool UIListener::call(const std::string& owner) const {
    // Past this check the target, the component and the operation are known to exist, so the
    // pointers below are used untested.
    if (std::string p = problem(); !p.empty()) {
        Log::warning("[" + owner + "] a listener is skipped: " + p + ".");
        return false;
    }
    SceneObject& t = *target.get();
    if (component == "SceneObject") {
        const bool* on = std::get_if<bool>(&argument);
        // Without a boolean argument SetActive switches the object on.
        t.setActive(on ? *on : true);
        return true;
    }
    Component* c = findComponent(t, component, operation, index);
    const OpInfo* op = c->typeInfo()->op(operation);
    // An operation that takes no argument gets an empty one, whatever was authored.
    op->call(static_cast<void*>(c), op->arg == OpArgKind::None ? OpArg{} : argument);
    return true;
}

}  // namespace nl
