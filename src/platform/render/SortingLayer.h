#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/FieldTraits.h"

namespace nl {

// A sorting layer: drawn in order of value. Content names one of the layers below or gives any
// whole number, which sorts among them:
//   "Background" -100, "Midground" -50, "Default" 0, "Foreground" 100, "Effects" 200, "Overlay"
//   300.
struct SortingLayer {
    int value = 0;
    std::string name = "Default";  // empty when the layer was given as a number

    static std::optional<int> valueOf(std::string_view name);
    static SortingLayer named(std::string_view name);  // "Default" for an unknown name
    static SortingLayer number(int value) { return {value, {}}; }
    bool operator==(const SortingLayer& o) const { return value == o.value; }
};

template <>
struct FieldTraits<SortingLayer> {
    static bool load(const nlohmann::json& j, SortingLayer& v, FieldContext& c);
    static nlohmann::json dump(const SortingLayer& v);
};

}  // namespace nl
