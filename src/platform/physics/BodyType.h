#pragma once
#include <span>

namespace nl {

// How a body moves: by the simulation (dynamic), only by its own velocity or a script
// (kinematic, unstoppable), or not at all (static).
enum class BodyType { Dynamic, Kinematic, Static };

inline std::span<const char* const> enumNames(BodyType) {
    static constexpr const char* kNames[] = {"Dynamic", "Kinematic", "Static"};
    return kNames;
}

}  // namespace nl
