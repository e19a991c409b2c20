/*
 * Converts sorting layers between names, numbers and JSON through one table. A layer read as a
 * number has an empty name, so dump writes the form that was read: -50 stays -50 and does not
 * become "Midground".
 */
#include "platform/render/SortingLayer.h"

#include <array>
#include <utility>

namespace nl {

namespace {
constexpr std::array<std::pair<std::string_view, int>, 6> kLayers = {{{"Background", -100},
                                                                      {"Midground", -50},
                                                                      {"Default", 0},
                                                                      {"Foreground", 100},
                                                                      {"Effects", 200},
                                                                      {"Overlay", 300}}};
}  // namespace

// The match is exact, so "default" in lower case is not found.
std::optional<int> SortingLayer::valueOf(std::string_view name) {
    for (auto& [n, v] : kLayers)
        if (n == name) return v;
    return std::nullopt;
}

SortingLayer SortingLayer::named(std::string_view name) {
    if (auto v = valueOf(name)) return {*v, std::string(name)};
    return {};
}

// An unknown name is reported and leaves `v` as it was.
bool FieldTraits<SortingLayer>::load(const nlohmann::json& j, SortingLayer& v, FieldContext& c) {
    // A whole number need not be in the table: 150 sorts between Foreground (100) and Effects
    // (200). A value such as 2.5 is not an integer to the JSON library and ends at wrongType.
    if (j.is_number_integer()) {
        v = SortingLayer::number(j.get<int>());
        return true;
    }
    if (j.is_string()) {
        auto value = SortingLayer::valueOf(j.get<std::string>());
        if (!value) {
            c.report("unknown sorting layer \"" + j.get<std::string>() +
                     "\" (layers: Background, Midground, Default, Foreground, Effects, Overlay, or "
                     "a whole number)");
            return false;
        }
        v = {*value, j.get<std::string>()};
        return true;
    }
    return fieldio::wrongType(j, "a sorting layer name or a whole number", c);
}

nlohmann::json FieldTraits<SortingLayer>::dump(const SortingLayer& v) {
    if (!v.name.empty()) return v.name;
    return v.value;
}

}  // namespace nl
