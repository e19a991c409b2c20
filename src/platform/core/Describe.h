#pragma once
#include <string>
#include <type_traits>

#include "platform/core/Component.h"
#include "platform/core/FieldTraits.h"
#include "platform/core/FloatParts.h"
#include "platform/core/TypeInfo.h"

namespace nl {

// Registers a type's authored fields and named operations; every component type and record has one
// `static void describe(Describe<T>& d)` next to its class.
template <typename T>
class Describe {
public:
    using Described = T;

    explicit Describe(TypeInfo& info) : info_(info) {}

    static T* self(void* p) {
        if constexpr (std::is_base_of_v<Component, T>)
            return static_cast<T*>(static_cast<Component*>(p));
        else
            return static_cast<T*>(p);
    }
    static const T* self(const void* p) { return self(const_cast<void*>(p)); }

    template <typename M>
    Describe& field(const char* name, M T::*member) {
        FieldInfo f;
        f.name = name;
        f.load = [member](void* o, const nlohmann::json& j, FieldContext& c) {
            M value = self(o)->*member;
            if (!FieldTraits<M>::load(j, value, c)) return false;
            self(o)->*member = std::move(value);
            written(o);
            return true;
        };
        f.dump = [member](const void* o) { return FieldTraits<M>::dump(self(o)->*member); };
        f.copy = [member](void* to, const void* from, const CloneMap& map) {
            copyField(self(to)->*member, self(from)->*member, map);
            written(to);
        };
        if constexpr (FloatParts<M>::count > 0) addFloatWriter(f, member);
        replace(std::move(f));
        return *this;
    }

    // An authored key this type has no use for; content that holds it loads without a warning.
    Describe& ignore(const char* name) {
        info_.ignored.emplace_back(name);
        return *this;
    }

    template <typename R>
    Describe& op(const char* name, R (T::*fn)()) {
        addOp(name, OpArgKind::None, [fn](void* o, const OpArg&) { (self(o)->*fn)(); });
        return *this;
    }
    template <typename R, typename A>
    Describe& op(const char* name, R (T::*fn)(A)) {
        using Arg = std::remove_cvref_t<A>;
        addOp(name, argKind<Arg>(),
              [fn](void* o, const OpArg& a) { (self(o)->*fn)(argValue<Arg>(a)); });
        return *this;
    }

    // Takes over a base class's fields and operations.
    template <typename Base>
    Describe& inherit() {
        static_assert(std::is_base_of_v<Base, T>);
        Describe<Base> base(info_);
        Base::describe(base);
        return *this;
    }

private:
    template <typename M>
    static void addFloatWriter(FieldInfo& f, M T::*member) {
        using Parts = FloatParts<M>;
        f.floatCount = Parts::count;
        f.writeFloats = [member](void* o, int first, const float* values, int count) {
            M value = self(o)->*member;
            for (int i = 0; i < count; ++i)
                Parts::at(value, first + i) = values[i];
            for (int i = 0; i < Parts::count; ++i)
                if (!fieldio::withinBounds(Parts::at(value, i))) return false;
            self(o)->*member = value;
            written(o);
            return true;
        };
    }
    // Fields are written behind their component's back, so the component's version tells who
    // mirrors them that they may have changed.
    static void written(void* p) {
        if constexpr (std::is_base_of_v<Component, T>) static_cast<Component*>(p)->fieldsChanged();
    }
    template <typename A>
    static constexpr OpArgKind argKind() {
        if constexpr (std::is_same_v<A, int>)
            return OpArgKind::Int;
        else if constexpr (std::is_same_v<A, float>)
            return OpArgKind::Float;
        else if constexpr (std::is_same_v<A, bool>)
            return OpArgKind::Bool;
        else {
            static_assert(std::is_same_v<A, std::string>,
                          "operation arguments are int, float, bool or string");
            return OpArgKind::String;
        }
    }
    template <typename A>
    static A argValue(const OpArg& a) {
        if (auto* v = std::get_if<A>(&a)) return *v;
        if constexpr (std::is_same_v<A, float>) {
            if (auto* i = std::get_if<int>(&a)) return static_cast<float>(*i);
        }
        if constexpr (std::is_same_v<A, int>) {
            if (auto* f = std::get_if<float>(&a)) return static_cast<int>(*f);
        }
        return A{};
    }
    void replace(FieldInfo f) {
        for (auto& existing : info_.fields)
            if (existing.name == f.name) {
                existing = std::move(f);
                return;
            }
        info_.fields.push_back(std::move(f));
    }
    void addOp(const char* name, OpArgKind kind, std::function<void(void*, const OpArg&)> call) {
        for (auto& existing : info_.ops)
            if (existing.name == name) {
                existing = {name, kind, std::move(call)};
                return;
            }
        info_.ops.push_back({name, kind, std::move(call)});
    }
    TypeInfo& info_;
};

template <typename D>
using DescribedType = typename std::remove_reference_t<D>::Described;

// The common field, whose authored key is its member's own name: NL_FIELD(d, speed) is
// d.field("speed", &T::speed), and NL_FIELDS(d, speed, size) is one such field after another.
// Keys that differ from their member's name use d.field.
#define NL_FIELD(d, member) (d).field(#member, &::nl::DescribedType<decltype(d)>::member)
#define NL_FIELDS(d, ...) __VA_OPT__(NL_FIELDS_EXPAND(NL_FIELDS_EACH(d, __VA_ARGS__)))

// The machinery of NL_FIELDS: NL_FIELDS_EACH names itself again through NL_FIELDS_AGAIN, which
// each rescan of NL_FIELDS_EXPAND expands once more: 86 fields at the most (a longer list fails
// to compile).
#define NL_FIELDS_EACH(d, member, ...) \
    NL_FIELD(d, member);               \
    __VA_OPT__(NL_FIELDS_AGAIN NL_FIELDS_PARENS(d, __VA_ARGS__))
#define NL_FIELDS_AGAIN() NL_FIELDS_EACH
#define NL_FIELDS_PARENS ()
#define NL_FIELDS_EXPAND(...) \
    NL_FIELDS_EXPAND2(NL_FIELDS_EXPAND2(NL_FIELDS_EXPAND2(NL_FIELDS_EXPAND2(__VA_ARGS__))))
#define NL_FIELDS_EXPAND2(...) \
    NL_FIELDS_EXPAND1(NL_FIELDS_EXPAND1(NL_FIELDS_EXPAND1(NL_FIELDS_EXPAND1(__VA_ARGS__))))
#define NL_FIELDS_EXPAND1(...) \
    NL_FIELDS_EXPAND0(NL_FIELDS_EXPAND0(NL_FIELDS_EXPAND0(NL_FIELDS_EXPAND0(__VA_ARGS__))))
#define NL_FIELDS_EXPAND0(...) __VA_ARGS__

template <typename T>
const TypeInfo& RecordInfo<T>::get() {
    static const TypeInfo info = [] {
        TypeInfo i;
        i.type = typeid(T);
        Describe<T> d(i);
        T::describe(d);
        return i;
    }();
    return info;
}

namespace fieldio {
bool loadRecord(const TypeInfo& info, void* self, const nlohmann::json& j, FieldContext& c);
nlohmann::json dumpRecord(const TypeInfo& info, const void* self);
}  // namespace fieldio

template <DescribedRecord T>
struct FieldTraits<T> {
    static bool load(const nlohmann::json& j, T& v, FieldContext& c) {
        return fieldio::loadRecord(RecordInfo<T>::get(), &v, j, c);
    }
    static nlohmann::json dump(const T& v) { return fieldio::dumpRecord(RecordInfo<T>::get(), &v); }
    static void copy(T& dst, const T& src, const CloneMap& map) {
        dst = src;
        for (auto& f : RecordInfo<T>::get().fields)
            f.copy(&dst, &src, map);
    }
};

}  // namespace nl
