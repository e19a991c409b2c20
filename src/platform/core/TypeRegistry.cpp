/*
 * Holds the process-wide table of component types, filled through add and read through the two
 * find overloads and all. The types vector owns the TypeInfo objects; both maps hold plain
 * pointers to them, which stay valid because entries are not removed.
 */
#include "platform/core/TypeRegistry.h"

#include <unordered_map>

#include "platform/core/Log.h"

namespace nl {

namespace {
struct Registry {
    std::vector<std::unique_ptr<TypeInfo>> types;
    std::unordered_map<std::string, TypeInfo*> byName;
    std::unordered_map<std::type_index, TypeInfo*> byType;
};
// Built on first use, because registrations run from static initialisers in other source files,
// whose order is not fixed.
Registry& registry() {
    static Registry r;
    return r;
}
}  // namespace

void TypeRegistry::add(std::unique_ptr<TypeInfo> info) {
    auto& r = registry();
    if (r.byName.count(info->name)) {
        Log::error("Component type \"" + info->name +
                   "\" is registered twice; the first one is kept.");
        return;
    }
    // The pointers are taken before the move empties info; the object itself stays at its address.
    r.byName[info->name] = info.get();
    r.byType[info->type] = info.get();
    r.types.push_back(std::move(info));
}

const TypeInfo* TypeRegistry::find(std::string_view name) {
    auto& r = registry();
    auto it = r.byName.find(std::string(name));
    return it == r.byName.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::find(std::type_index type) {
    auto& r = registry();
    auto it = r.byType.find(type);
    return it == r.byType.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::all() {
    std::vector<const TypeInfo*> out;
    for (auto& t : registry().types)
        out.push_back(t.get());
    return out;
}

std::unique_ptr<Component> TypeInfo::make() const {
    if (!create) return nullptr;
    auto c = create();
    // Set after construction, so a component's constructor cannot yet rely on type_.
    c->type_ = this;
    return c;
}

}  // namespace nl
