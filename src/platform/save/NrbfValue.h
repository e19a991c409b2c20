#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/core/BitCast.h"
#include "platform/save/NrbfTypes.h"

namespace nl {

// One member value or array element of a stream: a null, a primitive, or an object of the
// document (a class instance, a string or an array), named by its index in the document.
struct NrbfValue {
    enum class Kind : std::uint8_t { Null, Primitive, Object };

    Kind kind = Kind::Null;
    NrbfPrimitiveType primitive = NrbfPrimitiveType::Null;
    // A primitive's bit pattern as it stands on the wire, widened to 64 bits; a Char holds its
    // code point and a Decimal the index of its text in the document. An Object holds the
    // object's index in the document.
    std::uint64_t bits = 0;

    static NrbfValue null() { return {}; }
    static NrbfValue primitiveBits(NrbfPrimitiveType type, std::uint64_t bits) {
        return {Kind::Primitive, type, bits};
    }
    static NrbfValue boolean(bool v) {
        return primitiveBits(NrbfPrimitiveType::Boolean, v ? 1 : 0);
    }
    static NrbfValue int32(std::int32_t v) {
        return primitiveBits(NrbfPrimitiveType::Int32, bitCast<std::uint32_t>(v));
    }
    static NrbfValue single(float v) {
        return primitiveBits(NrbfPrimitiveType::Single, bitCast<std::uint32_t>(v));
    }
    static NrbfValue objectAt(std::size_t index) {
        return {Kind::Object, NrbfPrimitiveType::Null, static_cast<std::uint64_t>(index)};
    }

    bool isNull() const { return kind == Kind::Null; }
    bool isPrimitive(NrbfPrimitiveType type) const {
        return kind == Kind::Primitive && primitive == type;
    }
    std::optional<bool> asBoolean() const {
        if (!isPrimitive(NrbfPrimitiveType::Boolean)) return std::nullopt;
        return bits != 0;
    }
    std::optional<std::int32_t> asInt32() const {
        if (!isPrimitive(NrbfPrimitiveType::Int32)) return std::nullopt;
        return bitCast<std::int32_t>(static_cast<std::uint32_t>(bits));
    }
    std::optional<float> asSingle() const {
        if (!isPrimitive(NrbfPrimitiveType::Single)) return std::nullopt;
        return bitCast<float>(static_cast<std::uint32_t>(bits));
    }
    std::optional<std::size_t> objectIndex() const {
        if (kind != Kind::Object) return std::nullopt;
        return static_cast<std::size_t>(bits);
    }

    bool operator==(const NrbfValue&) const = default;
};

}  // namespace nl
