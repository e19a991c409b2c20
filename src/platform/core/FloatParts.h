#pragma once
#include "platform/core/Color.h"
#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"

namespace nl {

// The field types that are nothing but floats, seen as their numbered parts, so that a writer that
// changes one channel (an animator) need not go through the type's JSON form. count is 0 for any
// other type.
template <typename M>
struct FloatParts {
    static constexpr int count = 0;
};

template <>
struct FloatParts<float> {
    static constexpr int count = 1;
    static float& at(float& v, int) { return v; }
};

template <>
struct FloatParts<Vec2> {
    static constexpr int count = 2;
    static float& at(Vec2& v, int i) { return i == 0 ? v.x : v.y; }
};

template <>
struct FloatParts<Vec3> {
    static constexpr int count = 3;
    static float& at(Vec3& v, int i) { return i == 0 ? v.x : i == 1 ? v.y : v.z; }
};

template <>
struct FloatParts<Color> {
    static constexpr int count = 4;
    static float& at(Color& v, int i) {
        switch (i) {
            case 0:
                return v.r;
            case 1:
                return v.g;
            case 2:
                return v.b;
            default:
                return v.a;
        }
    }
};

}  // namespace nl
