#pragma once
#include <span>

namespace nl {

// The side a horizontally filled image grows from.
enum class FillOrigin { Left, Right };

inline std::span<const char* const> enumNames(FillOrigin) {
    static const char* const names[] = {"Left", "Right"};
    return names;
}

}  // namespace nl
