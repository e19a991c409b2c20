#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/save/NrbfMemberType.h"
#include "platform/save/NrbfValue.h"
#include "platform/save/SaveResult.h"

namespace nl {

// The object graph of one MS-NRBF stream: class instances, strings and arrays, each named by
// its index, and the root. Objects refer to one another through NrbfValue, so shared objects
// and cycles are plain indices and need no ownership.
//
// Class metadata (name, library, member names and types) is kept apart from the instances:
// instances that share one ClassInfo are one class to the writer, which writes its metadata
// once and refers back to it from the later instances.
class NrbfDocument {
public:
    struct ClassInfo {
        std::string name;
        std::string libraryName;  // empty for a system class
        std::vector<std::string> memberNames;
        std::vector<NrbfMemberType> memberTypes;
    };
    struct ClassObject {
        std::size_t classInfo = 0;
        std::vector<NrbfValue> values;  // one per member, in member order
        // Written in place where it is first used (the format's way of storing a struct)
        // rather than after the object that refers to it.
        bool valueType = false;
    };
    struct StringObject {
        std::string text;  // UTF-8
    };
    struct ArrayObject {
        // Which of the format's array records holds it: ArraySingleObject, ArraySingleString,
        // ArraySinglePrimitive (elementType.primitive) or a single-dimension BinaryArray
        // (elementType).
        enum class Shape : std::uint8_t { Object, String, Primitive, Binary };
        Shape shape = Shape::Object;
        NrbfMemberType elementType;
        std::vector<NrbfValue> items;
    };
    using Object = std::variant<ClassObject, StringObject, ArrayObject>;
    // A member as a class is built from it: name, declared type and value.
    struct Member {
        std::string name;
        NrbfMemberType type;
        NrbfValue value;
    };

    std::size_t addClassInfo(ClassInfo info);
    std::size_t addObject(Object object);
    NrbfValue addString(std::string text);
    std::size_t addDecimalText(std::string text);
    // A class instance with metadata of its own; returns its index.
    std::size_t addClass(std::string name, std::string libraryName, std::vector<Member> members,
                         bool valueType = false);
    void setRoot(std::size_t index) { root_ = index; }

    std::size_t root() const { return root_; }
    std::size_t objectCount() const { return objects_.size(); }
    std::size_t classInfoCount() const { return classInfos_.size(); }
    const ClassInfo* classInfo(std::size_t index) const;
    const Object* object(std::size_t index) const;
    Object* object(std::size_t index);
    const std::string* decimalText(std::size_t index) const;

    // Typed views of a value; null when the value is not an object of that kind.
    const ClassObject* classObject(const NrbfValue& value) const;
    const StringObject* stringObject(const NrbfValue& value) const;
    const ArrayObject* arrayObject(const NrbfValue& value) const;
    const ClassObject* rootClass() const;

    // The class name of an instance (empty when the info index is out of range).
    std::string_view className(const ClassObject& object) const;
    // A member's value by name; nullopt when the class has no such member.
    std::optional<NrbfValue> member(const ClassObject& object, std::string_view name) const;

    // Checked views for decoding records: the class instance a value names, when its class is
    // `expectedName` (compared without assembly names), and typed members by name. A failure
    // says what was found instead.
    SaveResult<const ClassObject*> expectClass(const NrbfValue& value,
                                               std::string_view expectedName) const;
    SaveResult<bool> booleanMember(const ClassObject& object, std::string_view name) const;
    SaveResult<std::int32_t> int32Member(const ClassObject& object, std::string_view name) const;
    SaveResult<float> singleMember(const ClassObject& object, std::string_view name) const;
    // What a value is, for messages: "a null", "a string", "an array", "class X", ...
    std::string describe(const NrbfValue& value) const;

private:
    std::vector<ClassInfo> classInfos_;
    std::vector<Object> objects_;
    std::vector<std::string> decimalTexts_;
    std::size_t root_ = 0;
};

}  // namespace nl
