#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/anim/AnimValue.h"

namespace nl {

// Keys one property over a clip's time:
//   { "path": "Body" (child path from the animator's object, "" = itself),
//     "component": a component type name, or "transform" or "active",
//     "field": "color", "color.a", "sprite", "position.x", "rotation", "scale", ...,
//     "keys": [[time, value], ...], "interpolation": "linear" | "step",
//     "index": n (which of several components of the type, 0 for the first) }
// Values are numbers, [numbers], true/false or texts; flags and texts always step.
class AnimationCurve {
public:
    enum class Target { Transform, Active, Field };
    struct Key {
        float time = 0;
        AnimValue value;
    };
    using Report = std::function<void(const std::string& where, const std::string& what)>;

    std::string path;
    std::string component;
    std::string field;
    int index = -1;  // -1: the object holds one component of the type
    Target target = Target::Field;
    bool stepped = false;
    std::vector<Key> keys;
    std::size_t property = 0;  // the animated property's index in its graph

    AnimValue evaluate(float time) const;
    float endTime() const { return keys.empty() ? 0.0f : keys.back().time; }
    // "path|component|field": curves with the same key drive the same property.
    std::string propertyKey() const {
        return path + "|" + component + (index > 0 ? "#" + std::to_string(index) : "") + "|" +
               field;
    }

    static std::optional<AnimationCurve> parse(const nlohmann::json& j, const std::string& where,
                                               const Report& report);
};

}  // namespace nl
