/*
 * Reads a property curve from JSON and samples it at a time. Parsing rejects the whole curve on a
 * bad key, and what it returns has at least one key, keys in time order, and values that all share
 * one kind and width. Sampling leans on those rules: it searches the keys by time and blends
 * neighbours number by number without comparing their widths again.
 */
#include "platform/anim/AnimationCurve.h"

#include <algorithm>

namespace nl {

namespace {

// Sets width to the count of numbers used, or 0 for a text, which is what the key and field checks
// compare later. On false, out may be partly filled and must not be used.
bool readValue(const nlohmann::json& j, AnimValue& out) {
    if (j.is_number()) {
        out.numbers[0] = j.get<float>();
        out.width = 1;
        return true;
    }
    // A flag is stored as 1 or 0 with width 1, so it can share a curve with plain numbers.
    if (j.is_boolean()) {
        out.numbers[0] = j.get<bool>() ? 1.0f : 0.0f;
        out.width = 1;
        return true;
    }
    if (j.is_string()) {
        out.text = j.get<std::string>();
        out.isText = true;
        out.width = 0;
        return true;
    }
    // The upper limit of 4 is the size of AnimValue::numbers; a longer list would write past it.
    if (j.is_array() && !j.empty() && j.size() <= 4) {
        for (std::size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number()) return false;
            out.numbers[i] = j[i].get<float>();
        }
        out.width = static_cast<int>(j.size());
        return true;
    }
    return false;
}

// The width has to suit the field: "position" takes two or three numbers, "scale" one to three,
// and each single axis exactly one.
bool transformFieldOk(const std::string& field, int width) {
    static const char* singles[] = {"position.x", "position.y", "position.z", "rotation",
                                    "rotation.z", "scale.x",    "scale.y",    "scale.z"};
    for (auto* s : singles)
        if (field == s) return width == 1;
    if (field == "position") return width == 2 || width == 3;
    if (field == "scale") return width >= 1 && width <= 3;
    return false;
}

}  // namespace

AnimValue AnimationCurve::evaluate(float time) const {
    if (keys.empty()) return {};
    // Times outside the keys hold the nearest end value. These two returns also make sure that the
    // search below finds a key with another one before it, so next - 1 is valid.
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Finds the first key later than time. With keys at 0, 1, 1 and 2, time 1 yields the key at 2,
    // so the second of the two keys at 1 is the one in force.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Key& k) { return t < k.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    if (stepped || a.value.isText || b.time <= a.time) return a.value;
    // Between a key at 1 with value 10 and a key at 3 with value 20, time 1.5 gives u = 0.25 and
    // the value 12.5.
    float u = (time - a.time) / (b.time - a.time);
    AnimValue v = a.value;
    for (int i = 0; i < v.width; ++i)
        v.numbers[i] = a.value.numbers[i] + (b.value.numbers[i] - a.value.numbers[i]) * u;
    return v;
}

std::optional<AnimationCurve> AnimationCurve::parse(const nlohmann::json& j,
                                                    const std::string& where,
                                                    const Report& report) {
    if (!j.is_object()) {
        report(where, "a curve must be a JSON object");
        return std::nullopt;
    }
    AnimationCurve c;
    c.path = j.value("path", std::string());
    c.component = j.value("component", std::string());
    c.field = j.value("field", std::string());
    if (c.component.empty()) {
        report(where, "a curve needs a \"component\" (a type name, \"transform\" or \"active\")");
        return std::nullopt;
    }
    c.target = c.component == "transform" ? Target::Transform
               : c.component == "active"  ? Target::Active
                                          : Target::Field;
    if (c.target == Target::Field && c.field.empty()) {
        report(where, "a curve of a component needs a \"field\"");
        return std::nullopt;
    }
    // A bad index is reported but does not reject the curve; index keeps its -1.
    if (auto i = j.find("index"); i != j.end()) {
        if (i->is_number_integer() && i->get<int>() >= 0)
            c.index = i->get<int>();
        else
            report(where + ".index", "expected a whole number from 0");
    }
    std::string interpolation = j.value("interpolation", std::string("linear"));
    // An unknown word is reported too, and the curve then blends as if it were linear.
    if (interpolation != "linear" && interpolation != "step")
        report(where + ".interpolation", "expected \"linear\" or \"step\"");
    c.stepped = interpolation == "step" || c.target == Target::Active;
    auto keys = j.find("keys");
    if (keys == j.end() || !keys->is_array() || keys->empty()) {
        report(where + ".keys", "a curve needs a list of [time, value] keys");
        return std::nullopt;
    }
    for (std::size_t i = 0; i < keys->size(); ++i) {
        const auto& k = (*keys)[i];
        Key key;
        bool ok = k.is_array() && k.size() == 2 && k[0].is_number() && readValue(k[1], key.value);
        if (ok) key.time = k[0].get<float>();
        // One flag among the keys makes the whole curve step, even if the others are written as
        // numbers.
        if (ok && k[1].is_boolean()) c.stepped = true;  // a flag has no values in between
        if (!ok || key.time < 0) {
            report(where + ".keys[" + std::to_string(i) + "]",
                   "expected [time, value] with a time of 0 or more");
            return std::nullopt;
        }
        // Comparing with the first key is enough to make all keys alike.
        if (!c.keys.empty() && (key.value.isText != c.keys[0].value.isText ||
                                key.value.width != c.keys[0].value.width)) {
            report(where + ".keys[" + std::to_string(i) + "]",
                   "every key of a curve needs the same kind of value");
            return std::nullopt;
        }
        c.keys.push_back(std::move(key));
    }
    // Sorting waits until the loop is done, so the indexes in its reports match the file. Being
    // stable, it lets the later written of two keys at one time win from that time on.
    std::stable_sort(c.keys.begin(), c.keys.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
    const AnimValue& first = c.keys[0].value;
    // This check comes after the keys because the allowed fields depend on the width of the
    // values.
    if (c.target == Target::Transform &&
        (first.isText || !transformFieldOk(c.field, first.width))) {
        report(where + ".field", "\"" + c.field +
                                     "\" with these keys is no transform property (position, "
                                     "position.x, rotation, scale, scale.x, ...)");
        return std::nullopt;
    }
    if (c.target == Target::Active && (first.isText || first.width != 1)) {
        report(where + ".keys", "the active flag is keyed with true or false");
        return std::nullopt;
    }
    return c;
}

}  // namespace nl
