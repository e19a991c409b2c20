/*
 * Builds a TypeInfo for a component type at compile-time-chosen detail and hands it to the shared
 * table. NL_COMPONENT runs registerComponent while static objects are initialised, so lookups made
 * from main onwards can find the types linked into the program.
 */
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"
#include "platform/core/TypeInfo.h"

namespace nl {

// Every component type the content may name. Types register themselves with NL_COMPONENT next to
// their class.
class TypeRegistry {
public:
    template <typename T>
    static bool registerComponent(const char* name) {
        auto info = std::make_unique<TypeInfo>();
        info->name = name;
        info->type = typeid(T);
        info->create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
        // Other components keep TypeInfo's default masks, which have all bits set.
        if constexpr (std::is_base_of_v<Behaviour, T>) {
            info->hooks = declaredHooks<T>();
            info->frameHooks = declaredFrameHooks<T>();
        }
        // describe is optional: a type without a matching one is registered with no fields. It
        // writes into *info, so it must run before the move below.
        if constexpr (requires(Describe<T> & d) { T::describe(d); }) {
            Describe<T> d(*info);
            T::describe(d);
        }
        add(std::move(info));
        // The value only gives NL_COMPONENT's static bool something to be initialised from.
        return true;
    }

    static const TypeInfo* find(std::string_view name);
    static const TypeInfo* find(std::type_index type);
    template <typename T>
    static const TypeInfo* of() {
        // Matches the exact type; a base class's entry is not found through a derived type.
        return find(std::type_index(typeid(T)));
    }
    static std::vector<const TypeInfo*> all();

private:
    static void add(std::unique_ptr<TypeInfo> info);
};

}  // namespace nl

// In the type's .cpp, inside namespace nl: NL_COMPONENT(SceneChange);
#define NL_COMPONENT(Type)                                   \
    [[maybe_unused]] static const bool nlRegistered_##Type = \
        ::nl::TypeRegistry::registerComponent<Type>(#Type)
