#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/save/NrbfDocument.h"

namespace nl {

// One primitive member of a saved record: its name in the stream and the member that holds it.
template <class T, class M>
struct NrbfField {
    const char* name;
    M T::*member;
};
// Spelt out for compilers without deduction for aggregates (the browser build's clang 14).
template <class T, class M>
NrbfField(const char*, M T::*) -> NrbfField<T, M>;

// A saved record of primitive members lists them once, in stream order, as
//     static auto nrbfFields() { return std::tuple{NrbfField{"viewed", &Credits::viewed}}; }
// next to its `ClassName`; these write and read the record from that table, so a record's
// member names, types and order cannot drift apart between saving and loading.
// Members are bool, std::int32_t or float.
class NrbfRecord {
public:
    // The class metadata, to be shared by every instance written into one document.
    template <class T>
    static NrbfDocument::ClassInfo classInfo(const std::string& libraryName) {
        NrbfDocument::ClassInfo info{T::ClassName, libraryName, {}, {}};
        std::apply(
            [&](const auto&... f) {
                (info.memberNames.push_back(f.name), ...);
                (info.memberTypes.push_back(NrbfMemberType::of(typeOf(f))), ...);
            },
            T::nrbfFields());
        return info;
    }
    // The member values, in member order.
    template <class T>
    static std::vector<NrbfValue> values(const T& record) {
        return std::apply(
            [&](const auto&... f) { return std::vector{valueOf(record.*f.member)...}; },
            T::nrbfFields());
    }
    // The whole stream with the record as its root.
    template <class T>
    static NrbfDocument write(const T& record, const std::string& libraryName) {
        NrbfDocument doc;
        std::size_t info = doc.addClassInfo(classInfo<T>(libraryName));
        doc.setRoot(doc.addObject(NrbfDocument::ClassObject{info, values(record)}));
        return doc;
    }
    // The record an instance holds; the first member that is missing or of another type fails.
    template <class T>
    static SaveResult<T> readObject(const NrbfDocument& doc, const NrbfValue& value) {
        auto object = doc.expectClass(value, T::ClassName);
        if (!object) return SaveResult<T>::failure(object);
        T out;
        std::string error;
        std::apply(
            [&](const auto&... f) { (readMember(doc, *object.value(), f, out, error) && ...); },
            T::nrbfFields());
        return error.empty() ? SaveResult<T>::success(out) : SaveResult<T>::failure(error);
    }
    // The record at the root of the stream.
    template <class T>
    static SaveResult<T> read(const NrbfDocument& doc) {
        return readObject<T>(doc, NrbfValue::objectAt(doc.root()));
    }

private:
    template <class T>
    static NrbfPrimitiveType typeOf(const NrbfField<T, bool>&) {
        return NrbfPrimitiveType::Boolean;
    }
    template <class T>
    static NrbfPrimitiveType typeOf(const NrbfField<T, std::int32_t>&) {
        return NrbfPrimitiveType::Int32;
    }
    template <class T>
    static NrbfPrimitiveType typeOf(const NrbfField<T, float>&) {
        return NrbfPrimitiveType::Single;
    }
    static NrbfValue valueOf(bool v) { return NrbfValue::boolean(v); }
    static NrbfValue valueOf(std::int32_t v) { return NrbfValue::int32(v); }
    static NrbfValue valueOf(float v) { return NrbfValue::single(v); }
    static SaveResult<bool> member(const NrbfDocument& doc, const NrbfDocument::ClassObject& o,
                                   std::string_view name, bool) {
        return doc.booleanMember(o, name);
    }
    static SaveResult<std::int32_t> member(const NrbfDocument& doc,
                                           const NrbfDocument::ClassObject& o,
                                           std::string_view name, std::int32_t) {
        return doc.int32Member(o, name);
    }
    static SaveResult<float> member(const NrbfDocument& doc, const NrbfDocument::ClassObject& o,
                                    std::string_view name, float) {
        return doc.singleMember(o, name);
    }
    template <class T, class M>
    static bool readMember(const NrbfDocument& doc, const NrbfDocument::ClassObject& object,
                           const NrbfField<T, M>& f, T& out, std::string& error) {
        auto v = member(doc, object, f.name, M{});
        if (!v) {
            error = v.error();
            return false;
        }
        out.*f.member = v.value();
        return true;
    }
};

}  // namespace nl
