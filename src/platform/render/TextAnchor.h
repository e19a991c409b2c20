/*
 * Names the nine places text can take in its box, row by row from the top: value / 3 gives the row
 * and value % 3 the column, and the name table follows the same order.
 */
#pragma once
#include <span>

namespace nl {

// Where text sits in its rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

inline std::span<const char* const> enumNames(TextAnchor) {
    static const char* const names[] = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                        "MiddleLeft", "MiddleCenter", "MiddleRight",
                                        "LowerLeft",  "LowerCenter",  "LowerRight"};
    return names;
}

}  // namespace nl
