// The game's save records against the reference files: each file decodes to its record, and
// the record encodes to the file's exact bytes.
#include <gtest/gtest.h>

#include <limits>
#include <variant>

#include "core/AllVignetteData.h"
#include "core/EndingCreditsViewed.h"
#include "core/SaveGameData.h"
#include "core/VignetteTutorialCompleted.h"
#include "gallery/GalleryCollectibleDataWrapper.h"
#include "platform/save/NrbfCollections.h"
#include "platform/save/NrbfReader.h"
#include "platform/save/NrbfWriter.h"
#include "save/SaveTestSupport.h"
#include "tilt/TiltSensitivityData.h"

namespace nl::test {
namespace {

using AnyRecord = std::variant<AllVignetteData, VignetteTutorialCompleted, EndingCreditsViewed,
                               TiltSensitivityData, GalleryCollectibleDataWrapper>;

// Houses are added in the order listed. That order must match the file, because the encoding test
// compares bytes.
AllVignetteData progress(std::initializer_list<std::pair<const char*, VignetteData>> houses) {
    AllVignetteData data;
    for (const auto& [name, value] : houses)
        data.saved_Dictionary.Add(name, value);
    return data;
}
VignetteTutorialCompleted tutorial(bool completed) {
    VignetteTutorialCompleted r;
    r.completed = completed;
    return r;
}
EndingCreditsViewed credits(bool viewed) {
    EndingCreditsViewed r;
    r.viewed = viewed;
    return r;
}
// The parameters follow the order of the assignments below, and the two floats are easy to swap in
// a call without the compiler noticing.
TiltSensitivityData tilt(float sensitivity, float angle, bool upright) {
    TiltSensitivityData r;
    r.Sensitivity = sensitivity;
    r.NeutralPhoneAngle = angle;
    r.HoldingUprightEnabled = upright;
    return r;
}
GalleryCollectibleDataWrapper gallery(std::vector<std::string> tags) {
    GalleryCollectibleDataWrapper r;
    r.data = std::move(tags);
    return r;
}

// Pairs a reference file with the record it must decode to and be encoded from, so one table
// serves both directions.
struct FixtureCase {
    const char* file;
    AnyRecord record;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it a
// failure would show the raw bytes of the struct instead of the file name.
void PrintTo(const FixtureCase& c, std::ostream* os) {
    *os << c.file;
}

// In {5, 2} the state comes first and the mini level second. The tutorial-wrong-class file is
// listed with a credits record because that is what it holds. The unicode text is split into
// pieces since a hex escape takes every hex digit after it: \xaf directly followed by c would be
// read as one longer escape.
const FixtureCase kFixtures[] = {
    {"progress-fresh.fun", progress({{"House2_Pressure", {0, 0}}, {"House1_GoodBad", {0, 0}}})},
    {"progress-pressure3-goodbad2-state5.fun",
     progress({{"House2_Pressure", {0, 3}}, {"House1_GoodBad", {5, 2}}})},
    {"progress-extra-key.fun", progress({{"House2_Pressure", {0, 1}}, {"House9_Gone", {1, 2}}})},
    {"progress-empty-map.fun", progress({})},
    {"tutorial-true.fun", tutorial(true)},
    {"tutorial-false.fun", tutorial(false)},
    {"credits-true.fun", credits(true)},
    {"tutorial-wrong-class.fun", credits(true)},
    {"tilt-default.fun", tilt(1.5707964f, 70.0f, false)},
    {"tilt-custom.fun", tilt(1.8207964f, 45.5f, true)},
    {"gallery-empty.fun", gallery({})},
    {"gallery-two.fun", gallery({"Piece_Bear", "Piece_Moon"})},
    {"gallery-unicode.fun", gallery({"Piece_Bear",
                                     "Piece_Bear_Again_With_\xc3\x9c"
                                     "n\xc3\xaf"
                                     "c\xc3\xb6"
                                     "d\xc3\xa9"})},
};

class RecordFixtureTest : public ::testing::TestWithParam<FixtureCase> {};

TEST_P(RecordFixtureTest, DecodesToItsRecord) {
    auto doc = NrbfReader::read(fixture(GetParam().file));
    ASSERT_TRUE(doc) << doc.error();
    // The lambda is compiled once for each record type in the variant, and decay_t strips const
    // and the reference so that the static fromNrbf can be named. A failed ASSERT leaves just the
    // lambda, which is enough as nothing follows the visit.
    std::visit(
        [&](const auto& expected) {
            using Record = std::decay_t<decltype(expected)>;
            auto decoded = Record::fromNrbf(doc.value());
            ASSERT_TRUE(decoded) << decoded.error();
            EXPECT_TRUE(decoded.value() == expected);
        },
        GetParam().record);
}

// Starts from the hand-written record, not from a decoded file, so nothing can be carried over
// from the file. Whatever the record does not hold must be worked out by toNrbf or by the writer.
TEST_P(RecordFixtureTest, RecordEncodesToTheSameBytes) {
    Bytes expected = fixture(GetParam().file);
    std::visit(
        [&](const auto& record) {
            auto bytes = NrbfWriter::write(record.toNrbf(SaveGameData::LibraryName));
            ASSERT_TRUE(bytes) << bytes.error();
            EXPECT_EQ(bytes.value(), expected) << firstDifference(bytes.value(), expected);
        },
        GetParam().record);
}

// Runs both parameterized tests on each of the 13 fixtures, so a new file needs a new table row
// and no new test.
INSTANTIATE_TEST_SUITE_P(Fixtures, RecordFixtureTest, ::testing::ValuesIn(kFixtures));

TEST(RecordCodecTest, ARecordOfAnotherClassIsRefusedNamingBoth) {
    auto doc = NrbfReader::read(fixture("tutorial-wrong-class.fun"));
    ASSERT_TRUE(doc);
    auto decoded = VignetteTutorialCompleted::fromNrbf(doc.value());
    ASSERT_FALSE(decoded);
    // The message must name the class that was wanted and the one that was found, which tells a
    // mixed-up file from a damaged one.
    EXPECT_NE(decoded.error().find("VignetteTutorialCompleted"), std::string::npos);
    EXPECT_NE(decoded.error().find("EndingCreditsViewed"), std::string::npos);
    // And every record refuses every file of another record.
    EXPECT_FALSE(AllVignetteData::fromNrbf(doc.value()));
    EXPECT_FALSE(TiltSensitivityData::fromNrbf(doc.value()));
    EXPECT_FALSE(GalleryCollectibleDataWrapper::fromNrbf(doc.value()));
}

// Files written by another build of the game record another library, and the generic
// collections name it inside their type names; classes are still matched by name.
TEST(RecordCodecTest, AnyLibraryNameIsAccepted) {
    const std::string other =
        "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    auto data = progress({{"House1_GoodBad", {0, 2}}, {"House2_Pressure", {0, 1}}});
    // toNrbf takes the library name as an argument, which is how a file from another build can be
    // imitated.
    auto bytes = NrbfWriter::write(data.toNrbf(other));
    ASSERT_TRUE(bytes);
    auto doc = NrbfReader::read(bytes.value());
    ASSERT_TRUE(doc) << doc.error();
    auto decoded = AllVignetteData::fromNrbf(doc.value());
    ASSERT_TRUE(decoded) << decoded.error();
    // Library names are not part of the comparison; what must survive is the houses and their
    // values.
    EXPECT_TRUE(decoded.value() == data);

    // Five tags pass the first list capacity of 4, so by listCapacity the next size, 8, applies.
    auto tags = gallery({"a", "b", "c", "d", "e"});
    auto galleryDoc = NrbfReader::read(NrbfWriter::write(tags.toNrbf(other)).value());
    ASSERT_TRUE(galleryDoc);
    auto galleryDecoded = GalleryCollectibleDataWrapper::fromNrbf(galleryDoc.value());
    ASSERT_TRUE(galleryDecoded) << galleryDecoded.error();
    EXPECT_EQ(galleryDecoded->data, tags.data);
}

TEST(RecordCodecTest, RecordsOfEverySizeRoundTrip) {
    // The counts sit on both sides of the growth steps: 4 and 5, then 8 and 9 for list capacities,
    // 3 and 4, then 17 and 18 for bucket counts. Zero covers empty collections.
    for (int n : {0, 1, 3, 4, 5, 8, 9, 17, 18, 100}) {
        AllVignetteData houses;
        GalleryCollectibleDataWrapper pieces;
        for (int i = 0; i < n; ++i) {
            // The two numbers differ for every house but the first, so swapped fields or values
            // given to the wrong key would show.
            houses.saved_Dictionary.Add("House" + std::to_string(i), {i, 2 * i});
            pieces.data.push_back("Piece" + std::to_string(i));
        }
        // The document is a temporary that is gone when this statement ends, while the decoded
        // record is used after it, so the record must own its strings.
        auto housesBack = AllVignetteData::fromNrbf(
            NrbfReader::read(NrbfWriter::write(houses.toNrbf(SaveGameData::LibraryName)).value())
                .value());
        ASSERT_TRUE(housesBack) << n << ": " << housesBack.error();
        EXPECT_TRUE(housesBack.value() == houses) << n;
        auto piecesBack = GalleryCollectibleDataWrapper::fromNrbf(
            NrbfReader::read(NrbfWriter::write(pieces.toNrbf(SaveGameData::LibraryName)).value())
                .value());
        ASSERT_TRUE(piecesBack) << n << ": " << piecesBack.error();
        EXPECT_EQ(piecesBack->data, pieces.data) << n;
    }
}

TEST(RecordCodecTest, TiltSettingsThatAreNotNumbersAreRefused) {
    for (float bad :
         {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        auto bytes = NrbfWriter::write(tilt(bad, 70, false).toNrbf(SaveGameData::LibraryName));
        // Writing must succeed: the format can store these floats, and it is decoding that has to
        // refuse them.
        ASSERT_TRUE(bytes);
        EXPECT_FALSE(TiltSensitivityData::fromNrbf(NrbfReader::read(bytes.value()).value()));
        // The second round puts the bad number in the angle and a plain 1.5 in the sensitivity, so
        // each field's check is tested without help from the other.
        bytes = NrbfWriter::write(tilt(1.5f, bad, false).toNrbf(SaveGameData::LibraryName));
        EXPECT_FALSE(TiltSensitivityData::fromNrbf(NrbfReader::read(bytes.value()).value()));
    }
}

// The mixer would take a volume that is no number for silence.
TEST(RecordCodecTest, AVolumeThatIsNotANumberIsRefused) {
    // Infinity is negative here, where the tilt test uses the positive one.
    for (float bad :
         {std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::infinity()}) {
        auto bytes = NrbfWriter::write(VolumeData{bad}.toNrbf(SaveGameData::LibraryName));
        ASSERT_TRUE(bytes);
        EXPECT_FALSE(VolumeData::fromNrbf(NrbfReader::read(bytes.value()).value()));
    }
}

TEST(RecordCodecTest, DuplicateKeysInAStoredMapAreRefused) {
    // Built by hand: the record type itself cannot hold a key twice.
    NrbfDocument doc;
    // The class info is added once and both entries refer to it, as the pairs of a real file share
    // theirs.
    auto info = VignetteData::addClassInfo(doc, SaveGameData::LibraryName);
    // The values differ, 0 and 3 in the second field, so two entries with one key are refused even
    // when neither is a plain copy of the other.
    std::vector<NrbfCollections::Entry> entries = {
        {"House1_GoodBad", VignetteData{}.addTo(doc, info)},
        {"House1_GoodBad", VignetteData{0, 3}.addTo(doc, info)}};
    // The value type is given twice, as text for the generic type names and as a member type for
    // the values. Both use the same library name.
    auto member = NrbfCollections::addStringDictionary(
        doc, "saved_Dictionary", std::string("VignetteData, ") + SaveGameData::LibraryName,
        NrbfMemberType::classIn("VignetteData", SaveGameData::LibraryName), entries);
    doc.setRoot(doc.addClass("AllVignetteData", SaveGameData::LibraryName, {member}));
    // The document goes through the writer and the reader first, which shows that the format
    // itself allows the repeated key and that the refusal comes from decoding the record.
    auto decoded =
        AllVignetteData::fromNrbf(NrbfReader::read(NrbfWriter::write(doc).value()).value());
    ASSERT_FALSE(decoded);
    EXPECT_NE(decoded.error().find("twice"), std::string::npos) << decoded.error();
}

}  // namespace
}  // namespace nl::test
