/*
 * Turns the bytes of a binary object stream into an NrbfDocument in two passes. The first walks
 * the records from the header to the end record, storing each object as it is met and descending
 * into records nested in members and array elements. Meanwhile values refer to objects by stream
 * id, and maps from ids to document positions grow alongside. The second pass, resolve(), replaces
 * those ids with positions and sets the root. Any failure returns false up the whole call chain,
 * and run() reports the reader's error instead of a partial document.
 */
#include "platform/save/NrbfReader.h"

#include <bit>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/BitCast.h"
#include "platform/save/ByteReader.h"

namespace nl {

namespace {

using Rt = NrbfRecordType;
using ClassInfo = NrbfDocument::ClassInfo;
using ClassObject = NrbfDocument::ClassObject;
using ArrayObject = NrbfDocument::ArrayObject;

// While parsing, object values hold the stream's object id; resolve() turns them into
// document indices once every object is known (references may point forwards).
NrbfValue idValue(std::int32_t id) {
    // The bits are reinterpreted rather than converted, so a negative id survives the trip: -1 is
    // held as 4294967295, and idOf() gives -1 back.
    return NrbfValue::objectAt(bitCast<std::uint32_t>(id));
}
std::int32_t idOf(const NrbfValue& v) {
    return bitCast<std::int32_t>(static_cast<std::uint32_t>(v.bits));
}

// State for a single parse. Ids from the stream and indices into the document are both plain
// integers, so keep them apart: the maps are keyed by id and hold an index or a library name. The
// document is moved out on success, so run() is meant to be called once.
class Parser {
public:
    explicit Parser(std::span<const std::uint8_t> bytes) : in_(bytes), slotBudget_(bytes.size()) {}

    SaveResult<NrbfDocument> run() {
        if (in_.size() > NrbfReader::kMaxStreamSize) in_.fail("the stream is larger than 1 MiB");
        // The order matters: resolve() can look up references only after every record has been
        // read, and && stops at the first step that fails.
        if (readHeader() && readRecords() && resolve())
            return SaveResult<NrbfDocument>::success(std::move(doc_));
        return SaveResult<NrbfDocument>::failure(in_.error());
    }

private:
    bool readHeader() {
        std::uint8_t type = 0;
        std::int32_t headerId = 0, major = 0, minor = 0;
        if (!in_.readU8(type)) return false;
        if (type != static_cast<std::uint8_t>(Rt::SerializedStreamHeader))
            return in_.fail("not a binary object stream (no stream header)");
        // The header id has to be consumed to reach the version, but it is not used afterwards.
        // The root id is kept until resolve(), as its object has not been read yet.
        if (!in_.readI32(rootId_) || !in_.readI32(headerId) || !in_.readI32(major) ||
            !in_.readI32(minor))
            return false;
        if (major != 1 || minor != 0) return in_.fail("unsupported stream version");
        return true;
    }

    bool readRecords() {
        for (;;) {
            std::uint8_t type = 0;
            if (!in_.readU8(type)) return false;
            if (type == static_cast<std::uint8_t>(Rt::MessageEnd)) break;
            if (type == static_cast<std::uint8_t>(Rt::BinaryLibrary)) {
                if (!readLibrary()) return false;
                continue;
            }
            std::int32_t id = 0;
            // The id is dropped here because add() has already recorded it. Only a value that
            // contains the record needs it, to refer to the object.
            if (!readObject(static_cast<Rt>(type), 0, id)) return false;
        }
        // Bytes after the end record are not part of the stream; the platform's own reader
        // stops at the end record too, so a file it reads is read here as well.
        return true;
    }

    bool readLibrary() {
        std::int32_t id = 0;
        std::string name;
        if (!in_.readI32(id) || !in_.readLengthPrefixedString(name)) return false;
        if (!libraries_.emplace(id, std::move(name)).second)
            return in_.fail("a library id is defined twice");
        return true;
    }

    // Reads the remainder of a record whose type byte has been consumed, and returns the object's
    // id through `id`. Depth is 0 for a record at the top level and grows by one for each object
    // it is nested in. This limits the recursion through readClassValues() and readItems() back to
    // here.
    bool readObject(Rt type, int depth, std::int32_t& id) {
        // Strings hold nothing, so only the records that can nest count against the depth.
        if (depth > NrbfReader::kMaxDepth && type != Rt::BinaryObjectString)
            return in_.fail("objects are nested too deeply");
        switch (type) {
            case Rt::ClassWithId:
                return readClassWithId(depth, id);
            case Rt::SystemClassWithMembers:
            case Rt::ClassWithMembers:
            case Rt::SystemClassWithMembersAndTypes:
            case Rt::ClassWithMembersAndTypes:
                return readClass(type, depth, id);
            case Rt::BinaryObjectString: {
                std::string text;
                if (!in_.readI32(id) || !in_.readLengthPrefixedString(text)) return false;
                return add(id, NrbfDocument::StringObject{std::move(text)}).has_value();
            }
            case Rt::BinaryArray:
            case Rt::ArraySinglePrimitive:
            case Rt::ArraySingleObject:
            case Rt::ArraySingleString:
                return readArray(type, depth, id);
            default:
                return in_.fail("unexpected record type " + std::to_string(static_cast<int>(type)));
        }
    }

    bool readClass(Rt type, int depth, std::int32_t& id) {
        ClassInfo info;
        std::int32_t count = 0;
        if (!in_.readI32(id) || !in_.readLengthPrefixedString(info.name) || !in_.readI32(count))
            return false;
        // A name takes at least its length prefix, one byte, so a count above the bytes left
        // cannot be honest. Checking before the resize keeps a tiny stream from demanding a huge
        // allocation: with 40 bytes left, a count of 41 is refused.
        if (count < 0 || static_cast<std::size_t>(count) > in_.remaining())
            return in_.fail("a member count is out of range");
        info.memberNames.resize(static_cast<std::size_t>(count));
        for (auto& name : info.memberNames)
            if (!in_.readLengthPrefixedString(name)) return false;
        bool typed =
            type == Rt::SystemClassWithMembersAndTypes || type == Rt::ClassWithMembersAndTypes;
        // Records without type information keep the default type, Object, for all members.
        // readClassValues() then expects a full record for each value.
        info.memberTypes.resize(info.memberNames.size());
        if (typed && !readMemberTypes(info.memberTypes)) return false;
        bool hasLibrary = type == Rt::ClassWithMembers || type == Rt::ClassWithMembersAndTypes;
        if (hasLibrary && !readLibraryRef(info.libraryName)) return false;
        std::size_t infoIndex = doc_.addClassInfo(std::move(info));
        // Recorded before the values are read, so that an instance nested in this one can already
        // refer to this class's metadata. A repeated id overwrites the entry here, but add() then
        // rejects the stream.
        metadata_[id] = infoIndex;
        return readClassValues(id, infoIndex, depth);
    }

    // An instance that reuses the metadata of an earlier one, carrying just its own id and the id
    // of that earlier object. The lookup is immediate, so unlike an object reference it cannot
    // point forwards.
    bool readClassWithId(int depth, std::int32_t& id) {
        std::int32_t metadataId = 0;
        if (!in_.readI32(id) || !in_.readI32(metadataId)) return false;
        auto it = metadata_.find(metadataId);
        if (it == metadata_.end()) return in_.fail("a class refers to metadata the stream lacks");
        // The new id becomes another key for the same metadata, so later records may name either
        // object. Inserting into a std::map leaves `it` valid for the next line.
        metadata_[id] = it->second;
        return readClassValues(id, it->second, depth);
    }

    // The types come in two blocks: first one byte for each member, then the extra details of
    // those members that have any. For members declared Primitive, String and Class, that is three
    // type bytes, then the primitive type, then the class name and library id. Merging the two
    // loops would read the wrong bytes.
    bool readMemberTypes(std::vector<NrbfMemberType>& types) {
        for (auto& t : types) {
            std::uint8_t b = 0;
            if (!in_.readU8(b)) return false;
            if (b > static_cast<std::uint8_t>(NrbfBinaryType::PrimitiveArray))
                return in_.fail("unknown member type");
            t.binaryType = static_cast<NrbfBinaryType>(b);
        }
        for (auto& t : types)
            if (!readAdditionalInfo(t)) return false;
        return true;
    }

    bool readAdditionalInfo(NrbfMemberType& t) {
        switch (t.binaryType) {
            case NrbfBinaryType::Primitive:
            case NrbfBinaryType::PrimitiveArray:
                return readPrimitiveType(t.primitive);
            case NrbfBinaryType::SystemClass:
                return in_.readLengthPrefixedString(t.className);
            case NrbfBinaryType::Class:
                return in_.readLengthPrefixedString(t.className) && readLibraryRef(t.libraryName);
            default:
                return true;
        }
    }

    bool readPrimitiveType(NrbfPrimitiveType& out) {
        std::uint8_t b = 0;
        if (!in_.readU8(b)) return false;
        out = static_cast<NrbfPrimitiveType>(b);
        if (!isValuePrimitive(out)) return in_.fail("unknown primitive type");
        return true;
    }

    // Resolves the library id to its name at once, so the library record must come before the
    // class that uses it.
    bool readLibraryRef(std::string& name) {
        std::int32_t libraryId = 0;
        if (!in_.readI32(libraryId)) return false;
        auto it = libraries_.find(libraryId);
        if (it == libraries_.end()) return in_.fail("a class names a library the stream lacks");
        name = it->second;
        return true;
    }

    // Stores the instance first with no values, then reads them and fills them in. This gives an
    // object a lower index than the objects nested in it. Both kinds of class record end here,
    // with the stream positioned at the first value.
    bool readClassValues(std::int32_t id, std::size_t infoIndex, int depth) {
        // A class record met inside another object was written in place, which is what valueType
        // stands for. At depth 0 the flag is false.
        auto index = add(id, ClassObject{infoIndex, {}, depth > 0});
        if (!index) return false;
        const auto& memberTypes = doc_.classInfo(infoIndex)->memberTypes;
        // Every value takes at least one byte.
        if (memberTypes.size() > in_.remaining()) return in_.fail("the stream ends too early");
        // Only the primitive types are needed, and reading values may add class infos and move
        // the table, so they are copied out first.
        std::vector<std::optional<NrbfPrimitiveType>> primitives;
        primitives.reserve(memberTypes.size());
        for (const auto& t : memberTypes)
            primitives.push_back(t.binaryType == NrbfBinaryType::Primitive
                                     ? std::optional(t.primitive)
                                     : std::nullopt);
        std::vector<NrbfValue> values(primitives.size());
        for (std::size_t i = 0; i < primitives.size(); ++i) {
            // A member declared as a primitive is stored as its bare value with no record type
            // byte in front. Other members start with a record.
            if (primitives[i]) {
                if (!readPrimitive(*primitives[i], values[i])) return false;
                continue;
            }
            // Required by the call but not needed: runs of several nulls are refused outside
            // arrays, so one call fills exactly one member.
            std::int32_t run = 0;
            if (!readValueRecord(depth, false, values[i], run)) return false;
        }
        // The object is looked up again by index, since reading nested objects may have moved the
        // object table. For the same reason the values were collected in a local vector.
        std::get<ClassObject>(*doc_.object(*index)).values = std::move(values);
        return true;
    }

    bool readArray(Rt type, int depth, std::int32_t& id) {
        ArrayObject array;
        std::int32_t length = 0;
        if (!in_.readI32(id)) return false;
        if (type == Rt::BinaryArray) {
            if (!readBinaryArrayHeader(array, length)) return false;
        } else {
            if (!in_.readI32(length)) return false;
            // The caller passes four array types and BinaryArray was handled above, so the last
            // branch can only be ArraySinglePrimitive. An Object array needs no further setup,
            // because its element type already defaults to Object.
            array.shape = type == Rt::ArraySingleObject   ? ArrayObject::Shape::Object
                          : type == Rt::ArraySingleString ? ArrayObject::Shape::String
                                                          : ArrayObject::Shape::Primitive;
            if (array.shape == ArrayObject::Shape::String)
                array.elementType = NrbfMemberType::string();
            if (array.shape == ArrayObject::Shape::Primitive) {
                array.elementType.binaryType = NrbfBinaryType::Primitive;
                if (!readPrimitiveType(array.elementType.primitive)) return false;
            }
        }
        // A null run can fill many elements from a few bytes, so the bytes left do not limit an
        // array's length. Instead all arrays together may have as many elements as the stream has
        // bytes. In a 200-byte stream, arrays of 150 and 50 use up the budget, and another of
        // length 1 fails.
        if (length < 0 || static_cast<std::size_t>(length) > slotBudget_)
            return in_.fail("an array length is out of range");
        slotBudget_ -= static_cast<std::size_t>(length);
        auto index = add(id, std::move(array));
        if (!index) return false;
        std::vector<NrbfValue> items;
        if (!readItems(std::get<ArrayObject>(*doc_.object(*index)).elementType, length, depth,
                       items))
            return false;
        std::get<ArrayObject>(*doc_.object(*index)).items = std::move(items);
        return true;
    }

    bool readBinaryArrayHeader(ArrayObject& array, std::int32_t& length) {
        std::uint8_t arrayType = 0, binaryType = 0;
        std::int32_t rank = 0;
        if (!in_.readU8(arrayType) || !in_.readI32(rank)) return false;
        // With rank 1 exactly one length follows, which is why the next line reads a single Int32.
        if (arrayType != 0 || rank != 1) return in_.fail("only single-dimension arrays are read");
        if (!in_.readI32(length) || !in_.readU8(binaryType)) return false;
        if (binaryType > static_cast<std::uint8_t>(NrbfBinaryType::PrimitiveArray))
            return in_.fail("unknown element type");
        array.shape = ArrayObject::Shape::Binary;
        array.elementType.binaryType = static_cast<NrbfBinaryType>(binaryType);
        return readAdditionalInfo(array.elementType);
    }

    // The element type is taken by value because the caller passes it from inside the document,
    // where reading nested objects may move it. On success `items` holds exactly `length` values.
    bool readItems(NrbfMemberType elementType, std::int32_t length, int depth,
                   std::vector<NrbfValue>& items) {
        auto count = static_cast<std::size_t>(length);
        if (elementType.binaryType == NrbfBinaryType::Primitive) {
            int size = fixedPrimitiveSize(elementType.primitive);
            // Dividing the bytes left avoids multiplying a count from the stream. With 20 bytes
            // left and 8-byte elements, 2 fit and 3 are refused. Types with no fixed size are
            // counted as one byte each.
            if (count > in_.remaining() / static_cast<std::size_t>(size > 0 ? size : 1))
                return in_.fail("the stream ends too early");
            items.resize(count);
            for (auto& item : items)
                if (!readPrimitive(elementType.primitive, item)) return false;
            return true;
        }
        items.reserve(count);
        // One record may supply several elements, so the loop counts the elements stored rather
        // than the records read.
        while (items.size() < count) {
            NrbfValue v;
            std::int32_t run = 0;
            if (!readValueRecord(depth, true, v, run)) return false;
            // In an array of 4 with one element stored, a run of 3 fits and a run of 4 is refused.
            // Without this check the array would grow past its declared length.
            if (run > 0 && static_cast<std::size_t>(run) > count - items.size())
                return in_.fail("nulls run past the end of an array");
            // A run of 0 means the record was an ordinary value, which is added once. Otherwise v
            // is a null and is repeated for the run.
            items.insert(items.end(), run > 0 ? static_cast<std::size_t>(run) : 1, v);
        }
        return true;
    }

    // One record where a member value or array element is expected. A null run (arrays only)
    // sets `run` to its length.
    bool readValueRecord(int depth, bool inArray, NrbfValue& out, std::int32_t& run) {
        for (;;) {
            std::uint8_t b = 0;
            if (!in_.readU8(b)) return false;
            auto type = static_cast<Rt>(b);
            switch (type) {
                case Rt::BinaryLibrary:
                    if (!readLibrary()) return false;
                    // A library record may precede the value it belongs to. It supplies no value,
                    // so the enclosing for loop goes on to the next record.
                    continue;
                case Rt::ObjectNull:
                    out = NrbfValue::null();
                    run = 1;
                    return true;
                case Rt::ObjectNullMultiple256:
                case Rt::ObjectNullMultiple:
                    if (!inArray) return in_.fail("a null run outside an array");
                    out = NrbfValue::null();
                    return readNullRun(type, run);
                case Rt::MemberReference: {
                    std::int32_t id = 0;
                    if (!in_.readI32(id)) return false;
                    // The id is not checked here, because the object may come later in the stream.
                    // resolve() rejects it if it never appears.
                    out = idValue(id);
                    return true;
                }
                case Rt::MemberPrimitiveTyped: {
                    NrbfPrimitiveType p{};
                    return readPrimitiveType(p) && readPrimitive(p, out);
                }
                // Anything else has to be an object written in place, one level deeper. Record
                // types that make no sense here, the end record among them, are rejected by
                // readObject().
                default: {
                    std::int32_t id = 0;
                    if (!readObject(type, depth + 1, id)) return false;
                    out = idValue(id);
                    return true;
                }
            }
        }
    }

    bool readNullRun(Rt type, std::int32_t& run) {
        if (type == Rt::ObjectNullMultiple256) {
            std::uint8_t n = 0;
            if (!in_.readU8(n)) return false;
            run = n;
        } else if (!in_.readI32(run)) {
            return false;
        }
        // readItems() takes a run of 0 for an ordinary value, so letting one through would add an
        // element the stream never declared.
        if (run < 1) return in_.fail("an empty null run");
        return true;
    }

    // Packs any primitive into 64 bits. Fixed-size types keep their raw bits, a Char its code
    // point, and a Decimal, which the stream holds as text, the index of that text in the
    // document.
    bool readPrimitive(NrbfPrimitiveType type, NrbfValue& out) {
        std::uint64_t bits = 0;
        if (int size = fixedPrimitiveSize(type); size > 0) {
            if (!in_.readUnsigned(size, bits)) return false;
        } else if (type == NrbfPrimitiveType::Char) {
            std::uint32_t cp = 0;
            if (!in_.readUtf8Char(cp)) return false;
            bits = cp;
        } else if (type == NrbfPrimitiveType::Decimal) {
            std::string text;
            if (!in_.readLengthPrefixedString(text)) return false;
            bits = doc_.addDecimalText(std::move(text));
        } else {
            return in_.fail("unknown primitive type");
        }
        out = NrbfValue::primitiveBits(type, bits);
        return true;
    }

    // Enters an object in the document and in the id map, and returns its index. Id 0 and repeated
    // ids fail the parse, so each reference has at most one possible target.
    std::optional<std::size_t> add(std::int32_t id, NrbfDocument::Object object) {
        if (id == 0) {
            in_.fail("an object has id 0");
            return std::nullopt;
        }
        std::size_t index = doc_.addObject(std::move(object));
        if (!objects_.emplace(id, index).second) {
            in_.fail("an object id is defined twice");
            return std::nullopt;
        }
        return index;
    }

    bool resolveValue(NrbfValue& v) {
        if (v.kind != NrbfValue::Kind::Object) return true;
        auto it = objects_.find(idOf(v));
        if (it == objects_.end()) return in_.fail("a reference names an object the stream lacks");
        v = NrbfValue::objectAt(it->second);
        return true;
    }

    // Must run exactly once. Before it, object values hold stream ids, and afterwards indices,
    // with nothing in a value to tell the two apart. If the first object stored has id 7, a
    // reference to 7 becomes 0, and a second run would look for an object with id 0. Strings hold
    // no references and are skipped.
    bool resolve() {
        for (std::size_t i = 0; i < doc_.objectCount(); ++i) {
            auto* o = doc_.object(i);
            std::vector<NrbfValue>* values = nullptr;
            if (auto* c = std::get_if<ClassObject>(o)) values = &c->values;
            if (auto* a = std::get_if<ArrayObject>(o)) values = &a->items;
            if (!values) continue;
            for (auto& v : *values)
                if (!resolveValue(v)) return false;
        }
        auto root = objects_.find(rootId_);
        if (root == objects_.end()) return in_.fail("the root object is missing");
        doc_.setRoot(root->second);
        return true;
    }

    ByteReader in_;
    NrbfDocument doc_;
    std::map<std::int32_t, std::size_t> objects_;   // stream id -> document index
    std::map<std::int32_t, std::size_t> metadata_;  // stream id -> class info index
    std::map<std::int32_t, std::string> libraries_;
    // Array elements the stream may still declare. It starts at the stream's size in bytes and is
    // only ever reduced, so nested and sibling arrays share it.
    std::size_t slotBudget_;
    std::int32_t rootId_ = 0;
};

}  // namespace

// Each call gets a new Parser, since the id maps and the element budget apply to one stream only.
SaveResult<NrbfDocument> NrbfReader::read(std::span<const std::uint8_t> bytes) {
    return Parser(bytes).run();
}

}  // namespace nl
