/*
 * Turns a document into a byte stream, starting at the root and reaching other objects through the
 * values that name them. A queue holds class instances and arrays that already have an id but
 * still need their record; strings and value-type instances are written on the spot instead. Ids,
 * class metadata owners and library ids are remembered for the whole run, so a later mention
 * becomes a short back reference. The first failure stops the walk, and its message is returned in
 * place of the bytes.
 */
#include "platform/save/NrbfWriter.h"

#include <deque>
#include <map>
#include <string>
#include <utility>
#include <variant>

#include "platform/save/ByteWriter.h"
#include "platform/save/NrbfReader.h"

namespace nl {

namespace {

using Rt = NrbfRecordType;
using ClassObject = NrbfDocument::ClassObject;
using ArrayObject = NrbfDocument::ArrayObject;

class Emitter {
public:
    explicit Emitter(const NrbfDocument& doc)
        : doc_(doc), ids_(doc.objectCount(), 0), metadataOwner_(doc.classInfoCount(), 0) {}

    SaveResult<std::vector<std::uint8_t>> run() {
        // When write fails it has already set the error, so the size is checked only for a
        // complete stream.
        if (write() && out_.size() > NrbfReader::kMaxStreamSize)
            fail("the stream would be larger than 1 MiB");
        // The reader's guard against null runs standing for huge arrays; never write what
        // it would refuse.
        if (error_.empty() && slots_ > out_.size())
            fail("the arrays hold more slots than the stream has bytes");
        if (!error_.empty()) return SaveResult<std::vector<std::uint8_t>>::failure(error_);
        return SaveResult<std::vector<std::uint8_t>>::success(std::move(out_.bytes()));
    }

private:
    // Keeps the first message and always returns false, so a caller can record the reason and stop
    // in one statement.
    bool fail(std::string message) {
        if (error_.empty()) error_ = std::move(message);
        return false;
    }

    bool write() {
        std::size_t root = doc_.root();
        if (!doc_.object(root)) return fail("the document has no root object");
        // An object gets its id before its record is written, here and in writeObjectValue, so
        // that a cycle leading back to it finds the id and ends in a reference.
        ids_[root] = nextId_++;
        pending_.push_back(root);
        out_.u8(static_cast<std::uint8_t>(Rt::SerializedStreamHeader));
        out_.i32(ids_[root]);
        out_.i32(-1);  // header id
        out_.i32(1);   // major version
        out_.i32(0);   // minor version
        // Writing an object may append more to the queue, so the loop ends once everything
        // reachable from the root is out. Objects nothing refers to are not written. Depth
        // restarts at 0 for each queued object, because only in-place nesting recurses.
        while (!pending_.empty()) {
            std::size_t index = pending_.front();
            pending_.pop_front();
            if (!writeObject(index, 0)) return false;
        }
        out_.u8(static_cast<std::uint8_t>(Rt::MessageEnd));
        return true;
    }

    bool writeObject(std::size_t index, int depth) {
        // The index was already looked up by write or writeObjectValue, so the object exists here.
        const auto& object = *doc_.object(index);
        std::int32_t id = ids_[index];
        if (const auto* c = std::get_if<ClassObject>(&object)) return writeClass(*c, id, depth);
        if (const auto* a = std::get_if<ArrayObject>(&object)) return writeArray(*a, id, depth);
        out_.u8(static_cast<std::uint8_t>(Rt::BinaryObjectString));
        out_.i32(id);
        out_.lengthPrefixedString(std::get<NrbfDocument::StringObject>(object).text);
        return true;
    }

    bool writeClass(const ClassObject& object, std::int32_t id, int depth) {
        const auto* info = doc_.classInfo(object.classInfo);
        if (!info) return fail("a class names metadata the document lacks");
        // The loop below indexes types and values together, and the header announces one count for
        // names and types, so all three lists must have the same length.
        if (info->memberTypes.size() != info->memberNames.size() ||
            object.values.size() != info->memberNames.size())
            return fail("class " + info->name + " does not have one value per member");
        // Zero means no instance has written this metadata yet; real ids are never 0, though a
        // value type's is negative.
        std::int32_t& owner = metadataOwner_[object.classInfo];
        if (owner != 0) {
            out_.u8(static_cast<std::uint8_t>(Rt::ClassWithId));
            out_.i32(id);
            out_.i32(owner);
        } else {
            writeClassHeader(*info, id);
            // Set before the values are written, so an instance of the same class nested in place
            // among them already uses the short form.
            owner = id;
        }
        for (std::size_t i = 0; i < object.values.size(); ++i)
            if (!writeValue(info->memberTypes[i], object.values[i], depth)) return false;
        return true;
    }

    void writeClassHeader(const NrbfDocument::ClassInfo& info, std::int32_t id) {
        bool system = info.libraryName.empty();
        std::int32_t libraryId = system ? 0 : library(info.libraryName);
        // A library record cannot stand inside a class record, so every library the header will
        // name is written before its first byte. The later call in writeAdditionalInfo then finds
        // the id and writes nothing.
        for (const auto& t : info.memberTypes)
            if (t.binaryType == NrbfBinaryType::Class) library(t.libraryName);
        out_.u8(static_cast<std::uint8_t>(system ? Rt::SystemClassWithMembersAndTypes
                                                 : Rt::ClassWithMembersAndTypes));
        out_.i32(id);
        out_.lengthPrefixedString(info.name);
        out_.i32(static_cast<std::int32_t>(info.memberNames.size()));
        for (const auto& name : info.memberNames)
            out_.lengthPrefixedString(name);
        for (const auto& t : info.memberTypes)
            out_.u8(static_cast<std::uint8_t>(t.binaryType));
        // The extra information follows all the type bytes instead of alternating with them.
        // Members of type Int32, string and Boolean give the bytes 0, 1, 0 and then 8, 1; the
        // string adds nothing.
        for (const auto& t : info.memberTypes)
            writeAdditionalInfo(t);
        if (!system) out_.i32(libraryId);
    }

    void writeAdditionalInfo(const NrbfMemberType& t) {
        switch (t.binaryType) {
            case NrbfBinaryType::Primitive:
            case NrbfBinaryType::PrimitiveArray:
                out_.u8(static_cast<std::uint8_t>(t.primitive));
                break;
            case NrbfBinaryType::SystemClass:
                out_.lengthPrefixedString(t.className);
                break;
            case NrbfBinaryType::Class:
                out_.lengthPrefixedString(t.className);
                out_.i32(library(t.libraryName));
                break;
            default:
                break;
        }
    }

    // The id of a library, writing its record first when it is new.
    std::int32_t library(const std::string& name) {
        auto it = libraries_.find(name);
        if (it != libraries_.end()) return it->second;
        std::int32_t id = nextId_++;
        libraries_.emplace(name, id);
        out_.u8(static_cast<std::uint8_t>(Rt::BinaryLibrary));
        out_.i32(id);
        out_.lengthPrefixedString(name);
        return id;
    }

    bool writeValue(const NrbfMemberType& type, const NrbfValue& v, int depth) {
        // The metadata already states the type of a primitive member, so its value goes out bare,
        // with no record byte. A value of another type could have a different size and shift
        // everything after it.
        if (type.binaryType == NrbfBinaryType::Primitive) {
            if (!v.isPrimitive(type.primitive))
                return fail("a primitive member holds a value of another type");
            return writePrimitive(v);
        }
        switch (v.kind) {
            case NrbfValue::Kind::Null:
                out_.u8(static_cast<std::uint8_t>(Rt::ObjectNull));
                return true;
            // Here the declared type does not say which primitive this is, so the value carries
            // its own type byte.
            case NrbfValue::Kind::Primitive:
                out_.u8(static_cast<std::uint8_t>(Rt::MemberPrimitiveTyped));
                out_.u8(static_cast<std::uint8_t>(v.primitive));
                return writePrimitive(v);
            case NrbfValue::Kind::Object:
                return writeObjectValue(static_cast<std::size_t>(v.bits), depth);
        }
        return fail("a value of unknown kind");
    }

    bool writeObjectValue(std::size_t index, int depth) {
        const auto* object = doc_.object(index);
        if (!object) return fail("a value names an object the document lacks");
        // A nonzero id means the object is written, being written or queued, and a reference
        // serves in all three cases.
        if (ids_[index] != 0) {
            out_.u8(static_cast<std::uint8_t>(Rt::MemberReference));
            out_.i32(ids_[index]);
            return true;
        }
        const auto* c = std::get_if<ClassObject>(object);
        // A value-type instance is the only object that nests by recursion, so the depth limit is
        // checked just here.
        if (c && c->valueType) {
            if (depth >= NrbfWriter::kMaxDepth) return fail("objects are nested too deeply");
            // The negative id still uses up a number of the common sequence: with nextId_ at 5 the
            // instance becomes -5 and the next id is 6.
            ids_[index] = -nextId_++;
            return writeClass(*c, ids_[index], depth + 1);
        }
        ids_[index] = nextId_++;
        if (std::holds_alternative<NrbfDocument::StringObject>(*object))
            return writeObject(index, depth);
        // The reference goes out now and the record later, when the queue reaches it.
        pending_.push_back(index);
        out_.u8(static_cast<std::uint8_t>(Rt::MemberReference));
        out_.i32(ids_[index]);
        return true;
    }

    bool writeArray(const ArrayObject& array, std::int32_t id, int depth) {
        auto length = static_cast<std::int32_t>(array.items.size());
        // Nulls count as slots although a run of them takes few bytes: 300 nulls add 300 slots but
        // only five bytes. The check in run compares the total with the stream size.
        slots_ += array.items.size();
        const auto& element = array.elementType;
        // Raw items are packed without record bytes. A Binary array is raw too when its element
        // type is primitive.
        bool raw = array.shape == ArrayObject::Shape::Primitive ||
                   (array.shape == ArrayObject::Shape::Binary &&
                    element.binaryType == NrbfBinaryType::Primitive);
        if (raw && !isValuePrimitive(element.primitive))
            return fail("a primitive array has no primitive element type");
        switch (array.shape) {
            case ArrayObject::Shape::Object:
            case ArrayObject::Shape::String:
            case ArrayObject::Shape::Primitive:
                out_.u8(static_cast<std::uint8_t>(
                    array.shape == ArrayObject::Shape::Object   ? Rt::ArraySingleObject
                    : array.shape == ArrayObject::Shape::String ? Rt::ArraySingleString
                                                                : Rt::ArraySinglePrimitive));
                out_.i32(id);
                out_.i32(length);
                if (raw) out_.u8(static_cast<std::uint8_t>(element.primitive));
                break;
            case ArrayObject::Shape::Binary:
                // As with class headers, the library record has to precede the array record that
                // names it.
                if (element.binaryType == NrbfBinaryType::Class) library(element.libraryName);
                out_.u8(static_cast<std::uint8_t>(Rt::BinaryArray));
                out_.i32(id);
                out_.u8(0);  // a single-dimension array
                out_.i32(1);
                out_.i32(length);
                out_.u8(static_cast<std::uint8_t>(element.binaryType));
                writeAdditionalInfo(element);
                break;
        }
        return raw ? writeRawItems(array, element.primitive) : writeItems(array, depth);
    }

    bool writeRawItems(const ArrayObject& array, NrbfPrimitiveType type) {
        for (const auto& item : array.items) {
            if (!item.isPrimitive(type))
                return fail("a primitive array holds a value of another type");
            if (!writePrimitive(item)) return false;
        }
        return true;
    }

    bool writeItems(const ArrayObject& array, int depth) {
        // Counts nulls not yet written. They are flushed before the next real item and once more
        // at the end, so null, null, x, null becomes a run of two, x and a single null.
        std::int32_t nulls = 0;
        for (const auto& item : array.items) {
            if (item.isNull()) {
                ++nulls;
                continue;
            }
            writeNulls(nulls);
            nulls = 0;
            if (!writeValue(NrbfMemberType::object(), item, depth)) return false;
        }
        writeNulls(nulls);
        return true;
    }

    void writeNulls(std::int32_t n) {
        if (n == 0) return;
        // Takes the shortest form for the count: one byte for a single null, two bytes for 2 to
        // 255, where the count fits a byte, and five bytes from 256 up.
        if (n == 1) {
            out_.u8(static_cast<std::uint8_t>(Rt::ObjectNull));
        } else if (n < 256) {
            out_.u8(static_cast<std::uint8_t>(Rt::ObjectNullMultiple256));
            out_.u8(static_cast<std::uint8_t>(n));
        } else {
            out_.u8(static_cast<std::uint8_t>(Rt::ObjectNullMultiple));
            out_.i32(n);
        }
    }

    bool writePrimitive(const NrbfValue& v) {
        // Size 0 covers Char and Decimal, handled below, but also the markers Null and String,
        // which fall through to the failure at the end.
        if (int size = fixedPrimitiveSize(v.primitive); size > 0) {
            out_.unsignedValue(v.bits, size);
            return true;
        }
        if (v.primitive == NrbfPrimitiveType::Char) {
            // Surrogates (0xd800 to 0xdfff) and values above 0x10ffff have no valid UTF-8
            // encoding.
            if (v.bits > 0x10ffff || (v.bits >= 0xd800 && v.bits <= 0xdfff))
                return fail("a character is not a Unicode scalar value");
            out_.utf8(static_cast<std::uint32_t>(v.bits));
            return true;
        }
        if (v.primitive == NrbfPrimitiveType::Decimal) {
            // For a Decimal the bits are an index into the document's texts, not the number
            // itself.
            const auto* text = doc_.decimalText(static_cast<std::size_t>(v.bits));
            if (!text) return fail("a decimal names text the document lacks");
            out_.lengthPrefixedString(*text);
            return true;
        }
        return fail("a value of unknown primitive type");
    }

    const NrbfDocument& doc_;
    ByteWriter out_;
    std::vector<std::int32_t> ids_;            // per object; 0 until it has one
    std::vector<std::int32_t> metadataOwner_;  // per class info: the instance that wrote it
    std::map<std::string, std::int32_t> libraries_;
    // Objects that have an id but no record yet, in first-met order; taking from the front makes
    // the output breadth first.
    std::deque<std::size_t> pending_;
    // Shared by objects and libraries. It starts at 1, which leaves 0 free to mean "no id" in the
    // tables above.
    std::int32_t nextId_ = 1;
    std::size_t slots_ = 0;
    // Empty as long as nothing has failed; run decides between success and failure by it.
    std::string error_;
};

}  // namespace

// The emitter keeps a reference to the document and state for one stream only, so each call makes
// its own.
SaveResult<std::vector<std::uint8_t>> NrbfWriter::write(const NrbfDocument& doc) {
    return Emitter(doc).run();
}

}  // namespace nl
