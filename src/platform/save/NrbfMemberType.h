#pragma once
#include <string>
#include <utility>

#include "platform/save/NrbfTypes.h"

namespace nl {

// The declared type of a class member or of an array's elements: a binary type and, where the
// format carries it, the primitive type or the class name (and, for a Class, its library).
struct NrbfMemberType {
    NrbfBinaryType binaryType = NrbfBinaryType::Object;
    NrbfPrimitiveType primitive = NrbfPrimitiveType::Null;  // Primitive and PrimitiveArray
    std::string className;                                  // SystemClass and Class
    std::string libraryName;                                // Class

    static NrbfMemberType of(NrbfPrimitiveType type) {
        return {NrbfBinaryType::Primitive, type, {}, {}};
    }
    static NrbfMemberType string() {
        return {NrbfBinaryType::String, NrbfPrimitiveType::Null, {}, {}};
    }
    static NrbfMemberType object() { return {}; }
    static NrbfMemberType stringArray() {
        return {NrbfBinaryType::StringArray, NrbfPrimitiveType::Null, {}, {}};
    }
    static NrbfMemberType systemClass(std::string name) {
        return {NrbfBinaryType::SystemClass, NrbfPrimitiveType::Null, std::move(name), {}};
    }
    static NrbfMemberType classIn(std::string name, std::string library) {
        return {NrbfBinaryType::Class, NrbfPrimitiveType::Null, std::move(name),
                std::move(library)};
    }

    bool operator==(const NrbfMemberType&) const = default;
};

}  // namespace nl
