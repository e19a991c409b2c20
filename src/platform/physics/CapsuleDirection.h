#pragma once
#include <span>

namespace nl {

// Which way a capsule's round ends point.
enum class CapsuleDirection { Vertical, Horizontal };

inline std::span<const char* const> enumNames(CapsuleDirection) {
    static constexpr const char* kNames[] = {"Vertical", "Horizontal"};
    return kNames;
}

}  // namespace nl
