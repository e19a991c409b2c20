/*
 * Defines, for each kind of field, how its value is read from JSON, written back and copied into a
 * clone. The compiler picks a FieldTraits specialization by the field's type; load returns false
 * when it could not take the value, and dump gives JSON in a form that load accepts. Lists call
 * the traits of their element type, so they can nest. References and lists also have a copy step
 * that redirects references into the cloned tree, and copyField uses it where it exists and plain
 * assignment elsewhere. The checks that do not depend on the type are shared functions in fieldio.
 */
#pragma once
#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/FieldContext.h"
#include "platform/core/Quat.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"

namespace nl {

template <typename T>
class Describe;
struct TypeInfo;

template <typename T>
struct RecordInfo {
    static const TypeInfo& get();
};

// A plain record whose fields content files can set: it has `static void describe(Describe<T>&)`.
template <typename T>
concept DescribedRecord = !std::is_base_of_v<EngineObject, T> && requires(Describe<T> & d) {
    {T::describe(d)};
};

// An enum with names for content: `std::span<const char* const> enumNames(E)` found by lookup.
template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    { enumNames(e) } -> std::convertible_to<std::span<const char* const>>;
};

// Declared without a body, so using a field type that has no specialization fails to compile
// instead of being skipped at run time. The second parameter is there for the enable_if conditions
// below.
template <typename T, typename = void>
struct FieldTraits;

namespace fieldio {
// Authored numbers are world units, pixels, seconds, counts: nothing in a scene comes near these
// bounds, and keeping every value inside them keeps infinities and absurd sizes out of the
// physics, the renderer and the sound.
constexpr double kMaxMagnitude = 1e6;
// Fits a 32-bit int, so a number that passed `whole` can be cast to int without change. The limit
// for whole numbers is thus wider than the 1e6 for fractional ones.
constexpr long long kMaxWhole = 1000000000;
// The number as a double inside the bounds, or a report and false.
bool number(const nlohmann::json& j, double& out, FieldContext& ctx);
// Whether `number` would take the value.
inline bool withinBounds(double d) {
    // NaN and the infinities fail the first test; exactly 1e6 or -1e6 passes.
    return std::isfinite(d) && std::fabs(d) <= kMaxMagnitude;
}
bool whole(const nlohmann::json& j, long long& out, FieldContext& ctx);
bool floats(const nlohmann::json& j, float* out, int n, int minimum, FieldContext& ctx,
            const char* what);
bool color(const nlohmann::json& j, Color& out, FieldContext& ctx);
const char* kindName(const nlohmann::json& j);
bool wrongType(const nlohmann::json& j, const char* expected, FieldContext& ctx);
}  // namespace fieldio

template <>
struct FieldTraits<bool> {
    static bool load(const nlohmann::json& j, bool& v, FieldContext& c) {
        // Numbers are not taken as booleans, so 0 and 1 are reported.
        if (!j.is_boolean()) return fieldio::wrongType(j, "a boolean", c);
        v = j.get<bool>();
        return true;
    }
    static nlohmann::json dump(const bool& v) { return v; }
};

template <typename T>
struct FieldTraits<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static bool load(const nlohmann::json& j, T& v, FieldContext& c) {
        if (!j.is_number()) return fieldio::wrongType(j, "a number", c);
        if constexpr (std::is_integral_v<T>) {
            // The JSON library keeps 3.0 as a floating-point number, so a whole-number field
            // refuses it although its value is whole.
            if (!j.is_number_integer()) return fieldio::wrongType(j, "a whole number", c);
            long long whole = 0;
            // Two range checks follow each other: the shared limit here, then the limits of T. For
            // an 8-bit unsigned field, 300 passes the first and fails the second because it is
            // above 255; -1 fails because the minimum is 0.
            if (!fieldio::whole(j, whole, c)) return false;
            // Within +-1e9 already, so the comparison is done in long long for every T but
            // the widest unsigned types, whose maximum exceeds any value that got here.
            bool fits = whole >= static_cast<long long>(std::numeric_limits<T>::min()) &&
                        (sizeof(T) >= sizeof(long long) ||
                         whole <= static_cast<long long>(std::numeric_limits<T>::max()));
            if (!fits) {
                c.report("out of range: " + std::to_string(whole));
                return false;
            }
            v = static_cast<T>(whole);
        } else {
            double d = 0;
            // The bound is tested on the double, before the narrowing to T, so what reaches the
            // cast is finite and at most 1e6 in size.
            if (!fieldio::number(j, d, c)) return false;
            v = static_cast<T>(d);
        }
        return true;
    }
    static nlohmann::json dump(const T& v) { return v; }
};

template <>
struct FieldTraits<std::string> {
    static bool load(const nlohmann::json& j, std::string& v, FieldContext& c) {
        if (!j.is_string()) return fieldio::wrongType(j, "a string", c);
        v = j.get<std::string>();
        return true;
    }
    static nlohmann::json dump(const std::string& v) { return v; }
};

template <>
struct FieldTraits<Vec2> {
    // Passing the address of x relies on y being the next float in the type, in that order and
    // without padding. The same holds for z in Vec3.
    static bool load(const nlohmann::json& j, Vec2& v, FieldContext& c) {
        return fieldio::floats(j, &v.x, 2, 2, c, "[x, y]");
    }
    static nlohmann::json dump(const Vec2& v) { return {v.x, v.y}; }
};

template <>
struct FieldTraits<Vec3> {
    // Two entries are enough, so flat positions can be written as [3, 4]; z then keeps the value
    // the field already had.
    static bool load(const nlohmann::json& j, Vec3& v, FieldContext& c) {
        return fieldio::floats(j, &v.x, 3, 2, c, "[x, y, z]");
    }
    static nlohmann::json dump(const Vec3& v) { return {v.x, v.y, v.z}; }
};

template <>
struct FieldTraits<Color> {
    static bool load(const nlohmann::json& j, Color& v, FieldContext& c) {
        return fieldio::color(j, v, c);
    }
    // Written as four numbers, even if the colour was read from a "#rrggbb" string.
    static nlohmann::json dump(const Color& v) { return {v.r, v.g, v.b, v.a}; }
};

template <typename E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
    static bool load(const nlohmann::json& j, E& v, FieldContext& c) {
        if (j.is_number_integer()) {
            long long whole = 0;
            if (!fieldio::whole(j, whole, c)) return false;
            // For an enum with names, a number must match one of them: with three names, 0 to 2
            // pass and 3 is reported. An enum without names takes whatever whole number is within
            // the shared limit.
            if constexpr (NamedEnum<E>) {
                if (whole < 0 || static_cast<std::size_t>(whole) >= enumNames(E{}).size()) {
                    c.report("no value numbered " + std::to_string(whole));
                    return false;
                }
            }
            v = static_cast<E>(whole);
            return true;
        }
        if constexpr (NamedEnum<E>) {
            if (j.is_string()) {
                // The position of a name is used as the enumerator's value, so the names must
                // stand in the order of enumerators that count up from 0 without gaps. A changed
                // order changes what existing content means.
                auto names = enumNames(E{});
                for (std::size_t i = 0; i < names.size(); ++i)
                    if (j.get<std::string>() == names[i]) {
                        v = static_cast<E>(i);
                        return true;
                    }
                c.report("unknown value \"" + j.get<std::string>() + "\"");
                return false;
            }
        }
        return fieldio::wrongType(j, "an enum name or number", c);
    }
    static nlohmann::json dump(const E& v) {
        if constexpr (NamedEnum<E>) {
            auto names = enumNames(E{});
            // A value without a name is written as its number. A negative one becomes a huge
            // size_t here, so it fails the test below and takes that path too.
            auto i = static_cast<std::size_t>(v);
            if (i < names.size()) return names[i];
        }
        return static_cast<int>(v);
    }
};

namespace fieldio {
// The object part and the index of a component reference: "Walls", or { "path": "Walls", "index":
// 2 } for one of several components of the field's type (-1: no index given). False, reported,
// when the index is not a whole number from 0.
bool componentIndex(const nlohmann::json& j, const nlohmann::json*& object, int& index,
                    FieldContext& ctx);
// Builds the text for an ambiguous reference, including the form with "index" that would settle
// it.
std::string severalOfType(const SceneObject& target, std::size_t count);
}  // namespace fieldio

template <typename T>
struct FieldTraits<Ref<T>> {
    static bool load(const nlohmann::json& j, Ref<T>& v, FieldContext& c) {
        // null is a valid value that clears the reference. When a reference fails to resolve, by
        // contrast, the old target stays.
        if (j.is_null()) {
            v.reset();
            return true;
        }
        const nlohmann::json* where = &j;
        int index = -1;
        if (!fieldio::componentIndex(j, where, index, c)) return false;
        // Resolves the part that componentIndex picked out, so the resolver gets "Walls" and not
        // the object wrapped around it.
        SceneObject* target = c.resolveObject(*where);
        if (!target) return false;
        // A field that refers to an object has no use for the index: one that is given must still
        // be valid, but it does not change the target.
        if constexpr (std::is_same_v<T, SceneObject>) {
            v = target;
        } else {
            // The index counts components of type T alone, not everything on the object.
            std::vector<T*> all = target->getComponents<T>();
            if (all.empty()) {
                c.report("the object \"" + target->path() +
                         "\" has no component of the field's type");
                return false;
            }
            // With several candidates the choice must be spelled out. On an object with three, no
            // index is reported, 2 picks the last and 3 is reported as out of range further down.
            if (index < 0 && all.size() > 1) {
                c.report(fieldio::severalOfType(*target, all.size()));
                return false;
            }
            if (index >= static_cast<int>(all.size())) {
                c.report("the object \"" + target->path() + "\" has " + std::to_string(all.size()) +
                         " components of the field's type, so no index " + std::to_string(index));
                return false;
            }
            // A missing index, -1, gets this far only if there is a single component, and max
            // turns it into 0.
            v = all[static_cast<std::size_t>(std::max(index, 0))];
        }
        return true;
    }
    static nlohmann::json dump(const Ref<T>& v) {
        if (!v) return nullptr;
        if constexpr (std::is_same_v<T, SceneObject>) {
            return v->path();
        } else {
            std::vector<T*> all = v->object().template getComponents<T>();
            // A lone component is written as just the object's path; the index is added from two
            // on, which is where load demands it.
            if (all.size() < 2) return v->object().path();
            auto at = std::find(all.begin(), all.end(), v.get()) - all.begin();
            // The JSON library turns a braced list of pairs that start with strings into an
            // object, here one with "path" and "index".
            return {{"path", v->object().path()}, {"index", at}};
        }
    }
    // A target inside the cloned tree is replaced by its copy, and one outside it stays shared
    // with the original. The cast relies on the map pairing an object with a copy of the same
    // type.
    static void copy(Ref<T>& dst, const Ref<T>& src, const CloneMap& map) {
        T* target = src.get();
        if (EngineObject* mapped = map.find(target))
            dst = static_cast<T*>(mapped);
        else
            dst = src;
    }
};

template <typename T>
struct FieldTraits<std::vector<T>> {
    static bool load(const nlohmann::json& j, std::vector<T>& v, FieldContext& c) {
        if (!j.is_array()) return fieldio::wrongType(j, "a list", c);
        // The new list is built on the side and replaces the old one as a whole; entries are not
        // merged with earlier ones. A value that is not a list leaves the field untouched.
        std::vector<T> out;
        out.reserve(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            c.push("[" + std::to_string(i) + "]");
            // Each entry starts from a default value and not from the old entry at that position,
            // so parts that the content leaves out come from the default.
            T item{};
            bool ok = FieldTraits<T>::load(j[i], item, c);
            c.pop();
            // A bad entry keeps its slot with a default value, so the list keeps the length the
            // author gave it.
            (void)ok;
            out.push_back(std::move(item));
        }
        v = std::move(out);
        return true;
    }
    static nlohmann::json dump(const std::vector<T>& v) {
        nlohmann::json a = nlohmann::json::array();
        for (auto& item : v)
            a.push_back(FieldTraits<T>::dump(item));
        return a;
    }
    static void copy(std::vector<T>& dst, const std::vector<T>& src, const CloneMap& map) {
        // The assignment sets the length and all plain values. The loop then goes over the entries
        // again to redirect references, which still point at the original's targets at this stage.
        dst = src;
        for (std::size_t i = 0; i < src.size(); ++i)
            copyValue(dst[i], src[i], map);
    }

private:
    template <typename U>
    static void copyValue(U& d, const U& s, const CloneMap& map) {
        // No else branch is needed, since the entry was already assigned. For a list of lists of
        // references, this calls the vector copy again for the inner list.
        if constexpr (requires { FieldTraits<U>::copy(d, s, map); })
            FieldTraits<U>::copy(d, s, map);
    }
};

// Copies a value, remapping the references inside it; plain values are assigned.
template <typename T>
void copyField(T& dst, const T& src, const CloneMap& map) {
    // The test is made at compile time, so giving a specialization a `copy` function is enough for
    // its fields to be remapped in clones.
    if constexpr (requires { FieldTraits<T>::copy(dst, src, map); })
        FieldTraits<T>::copy(dst, src, map);
    else
        dst = src;
}

}  // namespace nl
