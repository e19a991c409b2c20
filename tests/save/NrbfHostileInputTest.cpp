// The reader on input it must refuse: hand-made streams that break each rule, every truncation
// of every reference file, and every single-bit change of them.
#include <gtest/gtest.h>

#include <string>

#include "core/AllVignetteData.h"
#include "core/EndingCreditsViewed.h"
#include "core/SaveGameData.h"
#include "core/VignetteTutorialCompleted.h"
#include "gallery/GalleryCollectibleDataWrapper.h"
#include "platform/save/ByteWriter.h"
#include "platform/save/NrbfReader.h"
#include "platform/save/NrbfWriter.h"
#include "save/SaveTestSupport.h"
#include "tilt/TiltSensitivityData.h"

namespace nl::test {
namespace {

// Writes streams field by field.
class Stream {
public:
    // Writes record type 0, then four 32-bit numbers: the root's id, a header id of -1, the major
    // version and the minor version. The defaults give a header the reader accepts, so a case
    // passes an argument just where it wants a different root or version. It returns the stream,
    // as the other builders do, so a case reads as one chain in byte order.
    Stream& header(std::int32_t root = 1, std::int32_t major = 1) {
        w_.u8(0);
        w_.i32(root);
        w_.i32(-1);
        w_.i32(major);
        w_.i32(0);
        return *this;
    }
    Stream& u8(std::uint8_t v) {
        w_.u8(v);
        return *this;
    }
    Stream& i32(std::int32_t v) {
        w_.i32(v);
        return *this;
    }
    Stream& str(const std::string& s) {
        w_.lengthPrefixedString(s);
        return *this;
    }
    // Record type 6 takes an id and then the text. With the default header, id 1 makes this string
    // the root, so header, string and end together are a small complete document.
    Stream& string(std::int32_t id, const std::string& s) { return u8(6).i32(id).str(s); }
    // A system class with one member of type Object; its value follows.
    Stream& holder(std::int32_t id) { return u8(4).i32(id).str("H").i32(1).str("m").u8(2); }
    // Record type 11 closes the message. The "no message end" case differs from a readable stream
    // just by leaving it out.
    Stream& end() { return u8(11); }
    // Returns a copy, so the bytes outlive the temporary Stream that a chain is built on.
    Bytes bytes() { return w_.bytes(); }

private:
    ByteWriter w_;
};

// One stream and why it must be refused. The name labels a failure; the reason is looked up inside
// the reader's message, so the words around it may change without breaking the test.
struct HostileCase {
    const char* name;
    Bytes bytes;
    const char* reason;  // a fragment of the expected message
};

std::vector<HostileCase> hostileCases() {
    // A hundred classes, each the value of the one member of the class before it, with a null in
    // the innermost. The ids run from 1 to 100 without repeats and the stream is properly closed,
    // so depth is the one rule it breaks.
    Stream deep;
    deep.header();
    for (int i = 1; i <= 100; ++i)
        deep.holder(i);
    deep.u8(10).end();
    // A readable document padded with zeros to one byte over the limit. Bytes after the end record
    // are ignored, as the next test shows, so size alone can be the reason for refusing it.
    Bytes huge = Stream().header().string(1, "x").end().bytes();
    huge.resize(NrbfReader::kMaxStreamSize + 1, 0);
    // A string length is stored seven bits to a byte, low bits first, the top bit meaning that
    // more follows: ff ff ff ff 07 is 0x7fffffff, and a sixth byte would carry bits beyond the
    // 32nd. The two billion nulls take a single run record, so the bytes left in the stream do not
    // bound an array and its length needs a check of its own. For id 0 the header names root 0 as
    // well, so the root is not missing. The bytes c0 80 are an overlong zero, which UTF-8 forbids.
    return {
        {"empty", {}, "ends too early"},
        {"not a stream", {'h', 'e', 'l', 'l', 'o'}, "not a binary object stream"},
        {"version 2", Stream().header(1, 2).end().bytes(), "unsupported stream version"},
        {"no root", Stream().header().end().bytes(), "root object is missing"},
        {"no message end", Stream().header().string(1, "x").bytes(), "ends too early"},
        {"string longer than the stream",
         Stream().header().u8(6).i32(1).u8(0xff).u8(0xff).u8(0xff).u8(0xff).u8(0x07).bytes(),
         "ends too early"},
        {"string length of six bytes",
         Stream()
             .header()
             .u8(6)
             .i32(1)
             .u8(0xff)
             .u8(0xff)
             .u8(0xff)
             .u8(0xff)
             .u8(0xff)
             .u8(0x01)
             .bytes(),
         "out of range"},
        {"member count beyond the stream",
         Stream().header().u8(4).i32(1).str("H").i32(0x7fffffff).bytes(),
         "member count is out of range"},
        {"negative member count", Stream().header().u8(4).i32(1).str("H").i32(-1).bytes(),
         "member count is out of range"},
        {"array of two billion nulls",
         Stream().header().u8(16).i32(1).i32(0x7fffffff).u8(14).i32(0x7fffffff).end().bytes(),
         "array length is out of range"},
        {"negative array length", Stream().header().u8(17).i32(1).i32(-5).end().bytes(),
         "array length is out of range"},
        {"primitive array longer than the stream",
         Stream().header().u8(15).i32(1).i32(3).u8(9).i32(0).end().bytes(), "ends too early"},
        {"nulls past the end of an array",
         Stream().header().u8(16).i32(1).i32(2).u8(13).u8(5).end().bytes(), "nulls run past"},
        {"empty null run", Stream().header().u8(16).i32(1).i32(2).u8(13).u8(0).end().bytes(),
         "empty null run"},
        {"null run in a class", Stream().header().holder(1).u8(13).u8(2).end().bytes(),
         "outside an array"},
        {"nesting without end", deep.bytes(), "nested too deeply"},
        {"reference to nothing", Stream().header().holder(1).u8(9).i32(99).end().bytes(), "lacks"},
        {"id defined twice", Stream().header().string(1, "a").string(1, "b").end().bytes(),
         "defined twice"},
        {"id 0", Stream().header(0).string(0, "a").end().bytes(), "id 0"},
        {"unknown metadata", Stream().header().u8(1).i32(1).i32(7).end().bytes(), "metadata"},
        {"unknown library", Stream().header().u8(5).i32(1).str("C").i32(0).i32(3).end().bytes(),
         "library the stream lacks"},
        {"library defined twice",
         Stream().header().u8(12).i32(2).str("L").u8(12).i32(2).str("M").end().bytes(),
         "library id is defined twice"},
        {"two-dimension array",
         Stream().header().u8(7).i32(1).u8(2).i32(2).i32(1).i32(1).u8(0).u8(8).end().bytes(),
         "single-dimension"},
        {"jagged array", Stream().header().u8(7).i32(1).u8(1).i32(1).i32(1).u8(2).end().bytes(),
         "single-dimension"},
        {"primitive type 4",
         Stream().header().u8(4).i32(1).str("H").i32(1).str("m").u8(0).u8(4).end().bytes(),
         "unknown primitive type"},
        {"primitive type String", Stream().header().holder(1).u8(8).u8(18).end().bytes(),
         "unknown primitive type"},
        {"member type 9",
         Stream().header().u8(4).i32(1).str("H").i32(1).str("m").u8(9).end().bytes(),
         "unknown member type"},
        {"remoting call", Stream().header().u8(21).end().bytes(), "unexpected record type 21"},
        {"a null at the top", Stream().header().u8(10).end().bytes(), "unexpected record type 10"},
        {"over 1 MiB", huge, "larger than 1 MiB"},
        {"bad UTF-8 character",
         Stream()
             .header()
             .u8(4)
             .i32(1)
             .str("H")
             .i32(1)
             .str("c")
             .u8(0)
             .u8(3)
             .u8(0xc0)
             .u8(0x80)
             .end()
             .bytes(),
         "UTF-8"},
    };
}

// The platform's own reader stops at the end record, so what follows it does not spoil a file.
TEST(NrbfHostileInputTest, BytesAfterTheEndRecordAreNotPartOfTheStream) {
    // The extra 0 would start a second header if the reader went on, and the 7 would not complete
    // it, so success here means that reading stopped at type 11.
    auto doc = NrbfReader::read(Stream().header().string(1, "a").end().u8(0).u8(7).bytes());
    ASSERT_TRUE(doc) << doc.error();
    EXPECT_EQ(doc->stringObject(NrbfValue::objectAt(doc->root()))->text, "a");
}

// ASSERT_FALSE stops at the first stream that is accepted, because the next line needs an error to
// read.
TEST(NrbfHostileInputTest, BrokenStreamsAreRefusedWithTheReason) {
    for (const auto& c : hostileCases()) {
        auto doc = NrbfReader::read(c.bytes);
        ASSERT_FALSE(doc) << c.name;
        EXPECT_NE(doc.error().find(c.reason), std::string::npos) << c.name << ": " << doc.error();
    }
}

TEST(NrbfHostileInputTest, EveryTruncationIsRefused) {
    for (const char* file : kFixtureFiles) {
        Bytes bytes = fixture(file);
        // Runs from the empty prefix to one byte short of the whole, so the cut that removes just
        // the end record is covered too.
        for (std::size_t n = 0; n < bytes.size(); ++n) {
            // A span over the first n bytes lets the reader see the shorter length without a copy
            // for each cut.
            auto doc = NrbfReader::read(std::span(bytes.data(), n));
            EXPECT_FALSE(doc) << file << " cut to " << n << " bytes";
            // Asking ok() first keeps error() from being called on a document that was read.
            EXPECT_FALSE(doc.ok() || doc.error().empty());
        }
    }
}

// A record that decodes from a damaged file must still be a record the game can save and
// read back unchanged.
template <class Record>
void expectSaneIfDecoded(const NrbfDocument& doc, const std::string& where) {
    // Damage can leave a readable document that is not this record, so a refusal passes as long as
    // it carries a message.
    auto record = Record::fromNrbf(doc);
    if (!record) {
        EXPECT_FALSE(record.error().empty()) << where;
        return;
    }
    // The record is written under the game's own library name, whatever the damaged file said. The
    // output may therefore differ from the input, and the final check compares records, not bytes.
    auto bytes = NrbfWriter::write(record->toNrbf(SaveGameData::LibraryName));
    // A failed ASSERT returns from this helper alone; the caller goes on to the next record type
    // and the next byte.
    ASSERT_TRUE(bytes) << where;
    auto again = NrbfReader::read(bytes.value());
    ASSERT_TRUE(again) << where;
    auto back = Record::fromNrbf(again.value());
    ASSERT_TRUE(back) << where;
    EXPECT_TRUE(back.value() == record.value()) << where;
}

// One flipped bit in every byte, the bit moving along with the byte, so that every field and
// every bit position of a field is hit.
TEST(NrbfHostileInputTest, BitFlipsAreRefusedOrDecodeToSomethingSane) {
    for (const char* file : kFixtureFiles) {
        const Bytes original = fixture(file);
        for (std::size_t i = 0; i < original.size(); ++i) {
            // Starting from the original each time keeps the damage to a single bit; flipping in
            // place would pile up the earlier changes.
            Bytes bytes = original;
            // Byte 0 has bit 0 flipped, byte 7 has bit 7, and byte 8 starts again at bit 0; byte
            // 10 is xored with 1 << 2, which is 4.
            bytes[i] ^= static_cast<std::uint8_t>(1u << (i % 8));
            std::string where = std::string(file) + " byte " + std::to_string(i);
            auto doc = NrbfReader::read(bytes);
            if (!doc) {
                EXPECT_FALSE(doc.error().empty()) << where;
                continue;
            }
            // The document is offered to all five record types, because the file name does not say
            // which class a damaged file will claim to hold.
            expectSaneIfDecoded<AllVignetteData>(doc.value(), where);
            expectSaneIfDecoded<VignetteTutorialCompleted>(doc.value(), where);
            expectSaneIfDecoded<EndingCreditsViewed>(doc.value(), where);
            expectSaneIfDecoded<TiltSensitivityData>(doc.value(), where);
            expectSaneIfDecoded<GalleryCollectibleDataWrapper>(doc.value(), where);
        }
    }
}

}  // namespace
}  // namespace nl::test
