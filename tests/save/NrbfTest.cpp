// The MS-NRBF reader and writer on their own: the tree they exchange, round trips of every kind
// of record, the layout rules that make the output match the runtime's, and refused documents.
#include <gtest/gtest.h>

#include <bit>
#include <string>

#include "platform/save/NrbfCollections.h"
#include "platform/save/NrbfReader.h"
#include "platform/save/NrbfTypeName.h"
#include "platform/save/NrbfWriter.h"
#include "save/SaveTestSupport.h"

namespace nl::test {
namespace {

using ClassObject = NrbfDocument::ClassObject;
using ArrayObject = NrbfDocument::ArrayObject;
// Shorthand for the declared type of an Int32 member or element, used by the hand-built documents
// below.
const NrbfMemberType kInt32 = NrbfMemberType::of(NrbfPrimitiveType::Int32);

TEST(NrbfReaderTest, TheProgressFileReadsAsItsObjectTree) {
    auto doc = NrbfReader::read(fixture("progress-pressure3-goodbad2-state5.fun"));
    ASSERT_TRUE(doc) << doc.error();
    const auto& d = doc.value();
    // The root is stored as an object index. rootClass() resolves it, and the null check guards
    // the dereferences that follow.
    const ClassObject* root = d.rootClass();
    ASSERT_NE(root, nullptr);
    // A class object holds an index into a table of class infos instead of its own names and
    // types, so objects of one class can share an entry.
    const auto* rootInfo = d.classInfo(root->classInfo);
    EXPECT_EQ(rootInfo->name, "AllVignetteData");
    EXPECT_EQ(rootInfo->libraryName,
              "Nightlight, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null");
    // ASSERT is used because the next lines index element 0 of the member types and of the values.
    ASSERT_EQ(rootInfo->memberNames, std::vector<std::string>{"saved_Dictionary"});
    EXPECT_EQ(rootInfo->memberTypes[0].binaryType, NrbfBinaryType::SystemClass);
    EXPECT_FALSE(root->valueType);

    // Values stand in the same order as memberNames, so values[0] is saved_Dictionary. The value
    // is a reference that classObject() resolves to the map.
    const ClassObject* map = d.classObject(root->values[0]);
    ASSERT_NE(map, nullptr);
    const auto* mapInfo = d.classInfo(map->classInfo);
    EXPECT_EQ(mapInfo->libraryName, "");
    EXPECT_EQ(mapInfo->memberNames,
              (std::vector<std::string>{"Version", "Comparer", "HashSize", "KeyValuePairs"}));
    EXPECT_EQ(d.int32Member(*map, "Version").value(), 2);
    // Three is the bucket count for this small a map: the last test in this file expects 3 for one
    // entry and for three.
    EXPECT_EQ(d.int32Member(*map, "HashSize").value(), 3);
    EXPECT_NE(d.classObject(*d.member(*map, "Comparer")), nullptr);

    const ArrayObject* pairs = d.arrayObject(*d.member(*map, "KeyValuePairs"));
    ASSERT_NE(pairs, nullptr);
    EXPECT_EQ(pairs->shape, ArrayObject::Shape::Binary);
    EXPECT_EQ(pairs->elementType.binaryType, NrbfBinaryType::SystemClass);
    // The size is checked before items[0] and items[1] are used.
    ASSERT_EQ(pairs->items.size(), 2u);
    const ClassObject* first = d.classObject(pairs->items[0]);
    const ClassObject* second = d.classObject(pairs->items[1]);
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->valueType);
    // Comparing indices is enough, since equal indices mean one shared table entry.
    EXPECT_EQ(first->classInfo, second->classInfo) << "the second pair reuses the first's metadata";
    EXPECT_EQ(d.stringObject(*d.member(*first, "key"))->text, "House2_Pressure");
    EXPECT_EQ(d.stringObject(*d.member(*second, "key"))->text, "House1_GoodBad");
    const ClassObject* goodBad = d.classObject(*d.member(*second, "value"));
    ASSERT_NE(goodBad, nullptr);
    EXPECT_EQ(d.className(*goodBad), "VignetteData");
    // The file name states these numbers: goodbad2-state5 is mini level 2 and state 5.
    EXPECT_EQ(d.int32Member(*goodBad, "state").value(), 5);
    EXPECT_EQ(d.int32Member(*goodBad, "miniLevel").value(), 2);
    // Sharing also holds for classes nested inside different pairs, not just for neighbouring
    // array items.
    EXPECT_EQ(goodBad->classInfo, d.classObject(*d.member(*first, "value"))->classInfo);
}

// Equal bytes pin down more than equal trees would: record order, object ids, and the choice
// between full and shared metadata must all come out as in the file.
TEST(NrbfReaderTest, EveryFixtureWritesBackToItsOwnBytes) {
    for (const char* file : kFixtureFiles) {
        Bytes bytes = fixture(file);
        auto doc = NrbfReader::read(bytes);
        ASSERT_TRUE(doc) << file << ": " << doc.error();
        auto written = NrbfWriter::write(doc.value());
        ASSERT_TRUE(written) << file << ": " << written.error();
        EXPECT_EQ(written.value(), bytes)
            << file << ": " << firstDifference(written.value(), bytes);
    }
}

// A document with every kind of record and value the format has.
NrbfDocument everyKindOfRecord() {
    // Objects are added before the members that point to them, since a reference is an index
    // handed out by the document. The root comes last and closes the cycle through "self".
    NrbfDocument doc;
    using P = NrbfPrimitiveType;
    // A primitive is kept as raw bits in 64. Double and Single go in as their bit patterns. Int16
    // 0x8001 and SByte 0x80 are negative values given without sign extension, so a reader that
    // widened the sign would show other bits. Char 0x20ac is the euro sign. DateTime sets bit 62,
    // which belongs to the two kind bits above the ticks.
    const std::pair<P, std::uint64_t> primitives[] = {
        {P::Boolean, 1},        {P::Byte, 0xfe},
        {P::Char, 0x20ac},      {P::Double, std::bit_cast<std::uint64_t>(-2.5)},
        {P::Int16, 0x8001},     {P::Int64, ~0ull},
        {P::SByte, 0x80},       {P::Single, std::bit_cast<std::uint32_t>(0.25f)},
        {P::TimeSpan, 1234},    {P::DateTime, 1ull << 62},
        {P::UInt16, 0xffff},    {P::UInt32, 0xffffffff},
        {P::UInt64, 1ull << 63}};
    std::vector<NrbfDocument::Member> members;
    // The name is built from the type's number, so Char becomes p3, Double p6 and Int64 p9; the
    // round trip test looks members up by these names.
    for (auto [type, bits] : primitives)
        members.push_back({"p" + std::to_string(static_cast<int>(type)), NrbfMemberType::of(type),
                           NrbfValue::primitiveBits(type, bits)});
    // A decimal does not fit in the 64 bits of a value, so the document keeps its text and the
    // bits hold what addDecimalText returned for it.
    members.push_back({"decimal", NrbfMemberType::of(P::Decimal),
                       NrbfValue::primitiveBits(P::Decimal, doc.addDecimalText("-12.50"))});
    // addString is called once and the same reference is used for two members and an array item,
    // so the writer must refer back to the string after its first appearance.
    NrbfValue shared = doc.addString("shared \xe2\x82\xac");
    members.push_back({"text", NrbfMemberType::string(), shared});
    members.push_back({"sameText", NrbfMemberType::string(), shared});
    // An Int32 in a member declared as an object: the declaration does not give the type, so the
    // record must carry it with the value.
    members.push_back({"boxed", NrbfMemberType::object(), NrbfValue::int32(-7)});
    members.push_back({"none", NrbfMemberType::object(), NrbfValue::null()});
    // The last argument marks the class as a value type. The round trip test checks that this mark
    // survives, though both sorts hold their members alike.
    auto inner = doc.addClass("Inner", "OtherLibrary", {{"x", kInt32, NrbfValue::int32(9)}}, true);
    // Declared as an object, so its library record first appears in the middle of the values.
    members.push_back({"inner", NrbfMemberType::object(), NrbfValue::objectAt(inner)});

    ArrayObject objects{ArrayObject::Shape::Object, NrbfMemberType::object(), {}};
    // The two nulls side by side make a run, which must unfold into two separate items when read
    // back.
    objects.items = {shared, NrbfValue::null(), NrbfValue::null(), NrbfValue::int32(3)};
    ArrayObject strings{ArrayObject::Shape::String,
                        NrbfMemberType::string(),
                        {doc.addString("a"), NrbfValue::null()}};
    ArrayObject doubles{ArrayObject::Shape::Primitive,
                        NrbfMemberType::of(P::Double),
                        {NrbfValue::primitiveBits(P::Double, std::bit_cast<std::uint64_t>(1.0))}};
    // An Int32 array in the general binary array form, next to the doubles in the primitive form,
    // so both ways of storing primitives are covered.
    ArrayObject ints{
        ArrayObject::Shape::Binary, kInt32, {NrbfValue::int32(1), NrbfValue::int32(2)}};
    members.push_back(
        {"objects", {NrbfBinaryType::ObjectArray}, NrbfValue::objectAt(doc.addObject(objects))});
    members.push_back(
        {"strings", NrbfMemberType::stringArray(), NrbfValue::objectAt(doc.addObject(strings))});
    members.push_back({"doubles",
                       {NrbfBinaryType::PrimitiveArray, P::Double},
                       NrbfValue::objectAt(doc.addObject(doubles))});
    members.push_back({"ints", NrbfMemberType::object(), NrbfValue::objectAt(doc.addObject(ints))});
    // Taken after the other objects have been added, and it must stay there. Another addObject or
    // addString between this line and the addClass below would take this index, and "self" would
    // point to that object instead of the root.
    std::size_t rootIndex = doc.objectCount();  // the next object added
    members.push_back(
        {"self", NrbfMemberType::classIn("Everything", "Lib"), NrbfValue::objectAt(rootIndex)});
    doc.setRoot(doc.addClass("Everything", "Lib", std::move(members)));
    return doc;
}

TEST(NrbfWriterTest, EveryKindOfRecordRoundTrips) {
    NrbfDocument original = everyKindOfRecord();
    // The checks are made on the tree that was read back, so both the writer and the reader must
    // be right for them to pass.
    auto bytes = NrbfWriter::write(original);
    ASSERT_TRUE(bytes) << bytes.error();
    auto doc = NrbfReader::read(bytes.value());
    ASSERT_TRUE(doc) << doc.error();
    const auto& d = doc.value();
    const ClassObject* root = d.rootClass();
    ASSERT_NE(root, nullptr);

    EXPECT_EQ(d.member(*root, "p3")->bits, 0x20acu);  // a three-byte character
    EXPECT_EQ(std::bit_cast<double>(d.member(*root, "p6")->bits), -2.5);
    EXPECT_EQ(d.member(*root, "p9")->bits, ~0ull);
    EXPECT_EQ(*d.decimalText(d.member(*root, "decimal")->bits), "-12.50");
    // Equal values mean the same object index, which is stricter than equal text.
    EXPECT_EQ(d.member(*root, "text"), d.member(*root, "sameText"))
        << "one string, referred to twice";
    EXPECT_EQ(d.stringObject(*d.member(*root, "text"))->text, "shared \xe2\x82\xac");
    EXPECT_EQ(d.member(*root, "boxed")->asInt32(), -7);
    EXPECT_TRUE(d.member(*root, "none")->isNull());
    // The reference to the root is met while the root's own members are still being read, so the
    // reader must accept a reference to an object that is not complete yet.
    EXPECT_EQ(d.member(*root, "self")->objectIndex(), d.root()) << "a cycle back to the root";
    const ClassObject* inner = d.classObject(*d.member(*root, "inner"));
    ASSERT_NE(inner, nullptr);
    EXPECT_TRUE(inner->valueType);
    EXPECT_EQ(d.classInfo(inner->classInfo)->libraryName, "OtherLibrary");

    const ArrayObject* objects = d.arrayObject(*d.member(*root, "objects"));
    ASSERT_NE(objects, nullptr);
    ASSERT_EQ(objects->items.size(), 4u);
    // The array item and the member must be the same string object, so sharing reaches across
    // containers.
    EXPECT_EQ(objects->items[0], *d.member(*root, "text"));
    EXPECT_TRUE(objects->items[1].isNull() && objects->items[2].isNull());
    EXPECT_EQ(objects->items[3].asInt32(), 3);
    EXPECT_EQ(d.arrayObject(*d.member(*root, "strings"))->shape, ArrayObject::Shape::String);
    EXPECT_EQ(d.arrayObject(*d.member(*root, "doubles"))->items.size(), 1u);
    EXPECT_EQ(d.arrayObject(*d.member(*root, "ints"))->items[1].asInt32(), 2);

    // Writing the tree that was read must give the first bytes again. This catches details that
    // the checks above do not ask about, such as the order of records.
    auto again = NrbfWriter::write(d);
    ASSERT_TRUE(again);
    EXPECT_EQ(again.value(), bytes.value()) << firstDifference(again.value(), bytes.value());
}

// One null is the single byte 0a. From 2 to 255 the record is 0d with a one-byte count, and from
// 256 on it is 0e with a four-byte count, low byte first: 70000 is 0x11170, stored as 70 11 01 00.
TEST(NrbfWriterTest, RunsOfNullsTakeTheShortestRecord) {
    const struct {
        int nulls;
        Bytes encoding;
    } cases[] = {{1, {0x0a}},
                 {2, {0x0d, 0x02}},
                 {255, {0x0d, 0xff}},
                 {256, {0x0e, 0x00, 0x01, 0x00, 0x00}},
                 {70000, {0x0e, 0x70, 0x11, 0x01, 0x00}}};
    for (const auto& c : cases) {
        NrbfDocument doc;
        ArrayObject array{ArrayObject::Shape::Object, NrbfMemberType::object(), {}};
        // The string in front is as many characters long as there are nulls, so the stream has
        // more bytes than the array has items. The array of 100000 nulls in the next test has no
        // such filler and is refused.
        array.items.push_back(doc.addString(std::string(static_cast<std::size_t>(c.nulls), 'x')));
        // Keeps the string at index 0 and fills the rest, so the nulls form one run at the very
        // end of the array.
        array.items.resize(static_cast<std::size_t>(c.nulls) + 1, NrbfValue::null());
        doc.setRoot(doc.addObject(std::move(array)));
        auto bytes = NrbfWriter::write(doc);
        ASSERT_TRUE(bytes) << bytes.error();
        // The last byte of the stream is the end record, so the run's encoding is what stands just
        // before it. For two nulls these are the second and third bytes from the end.
        Bytes tail(bytes->end() - static_cast<std::ptrdiff_t>(c.encoding.size()) - 1,
                   bytes->end() - 1);
        EXPECT_EQ(tail, c.encoding) << c.nulls;
        auto back = NrbfReader::read(bytes.value());
        ASSERT_TRUE(back) << back.error();
        EXPECT_EQ(std::get<ArrayObject>(*back->object(back->root())).items.size(),
                  static_cast<std::size_t>(c.nulls) + 1);
    }
}

// Each builder makes a document that breaks one rule, and the writer must answer with a message
// instead of bytes the reader could not use. The builders capture nothing, so they convert to the
// plain function pointers in the table.
TEST(NrbfWriterTest, DocumentsItCannotWriteAreRefused) {
    auto noRoot = [] { return NrbfDocument(); };
    auto danglingValue = [] {
        NrbfDocument doc;
        // The document holds a single object, so index 99 leads nowhere.
        doc.setRoot(
            doc.addClass("A", "L", {{"x", NrbfMemberType::object(), NrbfValue::objectAt(99)}}));
        return doc;
    };
    auto primitiveHoldsString = [] {
        NrbfDocument doc;
        auto s = doc.addString("no");
        // The member is declared Int32 but its value is a reference to a string.
        doc.setRoot(doc.addClass("A", "L", {{"x", kInt32, s}}));
        return doc;
    };
    auto tooFewValues = [] {
        NrbfDocument doc;
        // addClass takes each member's type and value together, so a mismatch has to be built from
        // a class info with two names and an object with one value.
        auto info = doc.addClassInfo({"A", "L", {"x", "y"}, {kInt32, kInt32}});
        doc.setRoot(doc.addObject(ClassObject{info, {NrbfValue::int32(1)}}));
        return doc;
    };
    auto deepValueTypes = [] {
        NrbfDocument doc;
        NrbfValue next = NrbfValue::null();
        // Built from the inside out: each new value type holds the one made before it, and the
        // first holds null. The depth of 100 matches the nested stream that the reader refuses.
        for (int i = 0; i < 100; ++i)
            next = NrbfValue::objectAt(
                doc.addClass("S", "L", {{"next", NrbfMemberType::object(), next}}, true));
        doc.setRoot(doc.addClass("A", "L", {{"x", NrbfMemberType::object(), next}}));
        return doc;
    };
    auto hugeArrayOfNulls = [] {
        NrbfDocument doc;
        // A run of 100000 nulls would take five bytes, so the 1 MiB limit on the stream is not
        // what rules this out.
        doc.setRoot(doc.addObject(ArrayObject{ArrayObject::Shape::Object, NrbfMemberType::object(),
                                              std::vector<NrbfValue>(100000)}));
        return doc;
    };
    auto overOneMiB = [] {
        NrbfDocument doc;
        // The text alone fills the limit, and the header and record bytes around it push the
        // stream over.
        doc.setRoot(doc.addObject(
            NrbfDocument::StringObject{std::string(NrbfReader::kMaxStreamSize, 'x')}));
        return doc;
    };
    const std::pair<const char*, NrbfDocument (*)()> cases[] = {
        {"no root", noRoot},
        {"dangling value", danglingValue},
        {"primitive holds a string", primitiveHoldsString},
        {"too few values", tooFewValues},
        {"deep value types", deepValueTypes},
        {"huge array of nulls", hugeArrayOfNulls},
        {"over 1 MiB", overOneMiB}};
    for (const auto& [name, make] : cases) {
        auto bytes = NrbfWriter::write(make());
        EXPECT_FALSE(bytes) << name;
        EXPECT_FALSE(bytes.error().empty()) << name;
    }
}

TEST(NrbfTypeNameTest, NamesAreComparedWithoutAssemblies) {
    const char* const mscorlib =
        "System.Collections.Generic.List`1[[System.String, mscorlib, Version=4.0.0.0, "
        "Culture=neutral, PublicKeyToken=b77a5c561934e089]]";
    // An assembly is what follows the first comma of a type name, at the top level or inside
    // double brackets. The comma between two type arguments stays, so [[System.String,
    // a],[VignetteData, b]] compares as [[System.String],[VignetteData]]. Array suffixes, letter
    // case and bracket style still count.
    const struct {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {mscorlib, "System.Collections.Generic.List`1[[System.String, System.Private.CoreLib]]",
         true},
        {mscorlib, "System.Collections.Generic.List`1[[System.String]]", true},
        {mscorlib, "System.Collections.Generic.List`1[System.String]", false},  // another spelling
        {mscorlib, "System.Collections.Generic.List`1[[System.Int32, mscorlib]]", false},
        {"D`2[[System.String, a],[VignetteData, Nightlight, Version=1.0.0.0]][]",
         "D`2[[System.String],[VignetteData, Assembly-CSharp]][]", true},
        {"D`2[[System.String, a],[VignetteData, b]][]", "D`2[[System.String],[VignetteData]]",
         false},
        {"GalleryManager+GalleryCollectibleDataWrapper",
         "GalleryManager+GalleryCollectibleDataWrapper", true},
        {"VignetteData", "VignetteData, Nightlight", true},
        {"VignetteData", "vignettedata", false},
        {"A`1[[B`1[[C, x]], y]]", "A`1[[B`1[[C]]]]", true},
        {"A`1[[B, x]", "A`1[[B]]", false},  // unbalanced: never equal to anything but itself
    };
    for (const auto& c : cases)
        EXPECT_EQ(NrbfTypeName::same(c.a, c.b), c.same) << c.a << " vs " << c.b;
    // The brackets balance here, so the refusal comes from the depth of 200 and not from the
    // shape.
    EXPECT_FALSE(
        NrbfTypeName::withoutAssemblies(std::string(200, '[') + "A" + std::string(200, ']')));
}

TEST(NrbfCollectionsTest, SizesGrowAsTheRuntimesCollectionsDo) {
    // Capacity starts at 4 and doubles when it is exceeded: 5 items need 8, 9 need 16, and 33 pass
    // 32 and need 64. An empty list has none.
    const std::pair<std::size_t, int> capacities[] = {{0, 0}, {1, 4},  {4, 4},
                                                      {5, 8}, {9, 16}, {33, 64}};
    for (auto [count, capacity] : capacities)
        EXPECT_EQ(NrbfCollections::listCapacity(count), capacity) << count;
    // The size moves on when the entries no longer fit, to a prime at least twice as large: 8
    // entries exceed 7, so the next size is 17, and 18 exceed 17, which gives 37.
    const std::pair<std::size_t, int> buckets[] = {{0, 0},  {1, 3},   {3, 3},   {4, 7},
                                                   {8, 17}, {18, 37}, {38, 89}, {90, 197}};
    for (auto [count, size] : buckets)
        EXPECT_EQ(NrbfCollections::dictionaryBucketCount(count), size) << count;
}

}  // namespace
}  // namespace nl::test
