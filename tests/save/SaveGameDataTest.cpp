// The save files of the game, in a temporary persistent data folder.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>

#include "core/SaveGameData.h"
#include "platform/core/LogCapture.h"
#include "platform/save/SaveFile.h"
#include "save/SaveTestSupport.h"

namespace nl::test {
namespace {

// GoogleTest builds a new fixture object for every test, so no file or log message carries over
// from one test to the next.
class SaveGameDataTest : public ::testing::Test {
protected:
    // Puts a reference file in the folder under a save file's name.
    void place(const std::string& fixtureName, const std::string& location) {
        // The bytes go straight to disk without a call to SaveGameData, so the loader meets the
        // reference file exactly as it is and no save message stands in the log beforehand.
        writeBytes(location, fixture(fixtureName));
    }
    // Reduces a full location to its last part, which keeps trace messages short and free of the
    // temporary folder's path.
    static std::string name(const std::string& location) {
        return std::filesystem::path(location).filename().string();
    }

    TempDataFolder folder;
    LogCapture log;
};

TEST_F(SaveGameDataTest, WithoutFilesEverythingHasItsDefaultsAndNothingIsTouched) {
    // Nothing has been saved yet, so each load below takes the path of a missing file.
    AllVignetteData progress = SaveGameData::LoadVignetteData(kTwoHouses);
    ASSERT_EQ(progress.saved_Dictionary.size(), 2u);
    // The entries are expected in the order of kTwoHouses, not sorted by name: House2 comes before
    // House1.
    auto it = progress.saved_Dictionary.begin();
    EXPECT_EQ(it->key, "House2_Pressure");
    // The size was asserted above, so stepping to a second entry is valid here; with one entry the
    // iterator would reach the end and could not be read.
    EXPECT_EQ((++it)->key, "House1_GoodBad");
    for (const auto& e : progress.saved_Dictionary)
        EXPECT_EQ(e.value, (VignetteData{0, 0}));
    EXPECT_FALSE(SaveGameData::LoadVignetteTutorialCompletedData().completed);
    EXPECT_FALSE(SaveGameData::LoadEndingCreditsViewedData().viewed);
    // Tilt and volume come back as an empty result, not as a record of defaults, so a caller can
    // tell settings that were never saved from settings that were.
    EXPECT_FALSE(SaveGameData::LoadTiltSensitivityData());
    EXPECT_TRUE(SaveGameData::LoadGalleryData().data.empty());
    EXPECT_FALSE(SaveGameData::LoadOnboardingCompletedData().completed);
    EXPECT_FALSE(SaveGameData::LoadVolumeData());
    // Checked after all the loads, so this one line covers each of them: a missing file is the
    // normal first run and earns no message.
    EXPECT_TRUE(log.entries().empty()) << log.text();
    // Loading must not create the files it did not find; only a save may.
    EXPECT_TRUE(folder.entries().empty());
}

TEST_F(SaveGameDataTest, LocationsAreTheFolderFollowedByTheFileName) {
    // Written out as literals and not derived from the code, since a changed name, even in its
    // case, would leave a player's existing file unfound.
    EXPECT_EQ(SaveGameData::VignetteSaveLocation(), folder.path() + "/VignetteDictionary.fun");
    EXPECT_EQ(SaveGameData::TutorialCompleteSaveLocation(),
              folder.path() + "/TutorialCompleted.fun");
    EXPECT_EQ(SaveGameData::CreditsViewedSaveLocation(), folder.path() + "/CreditsViewed.fun");
    EXPECT_EQ(SaveGameData::TiltSettingsSaveLocation(), folder.path() + "/tiltSettings.fun");
    EXPECT_EQ(SaveGameData::GallerySaveLocation(), folder.path() + "/gallery.fun");
    EXPECT_EQ(SaveGameData::OnboardingCompleteSaveLocation(),
              folder.path() + "/OnboardingCompleted.fun");
    EXPECT_EQ(SaveGameData::VolumeSaveLocation(), folder.path() + "/volume.fun");
}

TEST_F(SaveGameDataTest, OnlyTheMiniLevelOfEachHouseIsTakenOver) {
    place("progress-pressure3-goodbad2-state5.fun", SaveGameData::VignetteSaveLocation());
    AllVignetteData progress = SaveGameData::LoadVignetteData(kTwoHouses);
    // The first member is state, the second miniLevel. The mini level 2 arrives from the file,
    // while state is 0 whatever the file holds.
    EXPECT_EQ(*progress.saved_Dictionary.find("House1_GoodBad"), (VignetteData{0, 2}));
    EXPECT_EQ(*progress.saved_Dictionary.find("House2_Pressure"), (VignetteData{0, 3}));
    EXPECT_TRUE(log.contains(LogLevel::Info,
                             "[SaveGameData] Loaded " + SaveGameData::VignetteSaveLocation()));
}

TEST_F(SaveGameDataTest, TheHierarchyDecidesWhichHousesExist) {
    // This file has a house the hierarchy lacks and gives no value for House1_GoodBad, so both
    // kinds of mismatch are tried in one load.
    place("progress-extra-key.fun",
          SaveGameData::VignetteSaveLocation());  // Pressure 1, House9_Gone
    AllVignetteData progress = SaveGameData::LoadVignetteData(kTwoHouses);
    std::vector<std::string> keys;
    for (const auto& e : progress.saved_Dictionary)
        keys.push_back(e.key);
    // Comparing whole vectors checks the order as well as the names, and that there is no further
    // entry.
    EXPECT_EQ(keys, kTwoHouses);
    EXPECT_EQ(*progress.saved_Dictionary.find("House2_Pressure"), (VignetteData{0, 1}));
    // A house known to the hierarchy but absent from the file still gets an entry, with the
    // default values.
    EXPECT_EQ(*progress.saved_Dictionary.find("House1_GoodBad"), (VignetteData{0, 0}));
    EXPECT_FALSE(progress.saved_Dictionary.ContainsKey("House9_Gone"));
}

TEST_F(SaveGameDataTest, AHouseNamedTwiceInTheHierarchyIsListedOnce) {
    // Three names with the first repeated at the end must give two entries; the repetition is
    // reported as a warning and does not make the load fail.
    AllVignetteData progress =
        SaveGameData::LoadVignetteData({"House2_Pressure", "House1_GoodBad", "House2_Pressure"});
    EXPECT_EQ(progress.saved_Dictionary.size(), 2u);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "\"House2_Pressure\" twice")) << log.text();
}

TEST_F(SaveGameDataTest, SavingTwiceLeavesOneFileWithTheLatestRecord) {
    AllVignetteData progress = SaveGameData::LoadVignetteData(kTwoHouses);
    // The entry exists already because the load added every house of the hierarchy, so the
    // brackets change it in place.
    progress.saved_Dictionary["House1_GoodBad"].miniLevel = 1;
    ASSERT_TRUE(SaveGameData::SaveVignetteData(progress));
    progress.saved_Dictionary["House1_GoodBad"].miniLevel = 2;
    progress.saved_Dictionary["House2_Pressure"].miniLevel = 3;
    // A state other than 0 is saved on purpose: the record goes out as {4, 3} and has to come back
    // as {0, 3} at the end of the test.
    progress.saved_Dictionary["House2_Pressure"].state = 4;
    ASSERT_TRUE(SaveGameData::SaveVignetteData(progress));

    // The second save replaces the first file, and neither a temporary file nor a backup remains
    // beside it.
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"VignetteDictionary.fun"});
    // The two messages are those of the two saves; the first load found no file and said nothing.
    // The count must come before the next load, which adds a message of its own.
    EXPECT_EQ(log.count(LogLevel::Info), 2);
    EXPECT_TRUE(log.contains(LogLevel::Info,
                             "[SaveGameData] Saved " + SaveGameData::VignetteSaveLocation()));
    AllVignetteData loaded = SaveGameData::LoadVignetteData(kTwoHouses);
    EXPECT_EQ(*loaded.saved_Dictionary.find("House1_GoodBad"), (VignetteData{0, 2}));
    EXPECT_EQ(*loaded.saved_Dictionary.find("House2_Pressure"), (VignetteData{0, 3}));
}

TEST_F(SaveGameDataTest, SavedFilesAreTheSerializersOwnBytes) {
    // Each case pairs a reference file with the save that should reproduce it. The saves are
    // stored as functions so that they run one at a time in the loop, and the locations are taken
    // inside the test because they follow the current data folder.
    const struct {
        const char* fixture;
        std::function<bool()> save;
        std::string location;
    } cases[] = {
        {"progress-fresh.fun",
         [] { return SaveGameData::SaveVignetteData(SaveGameData::LoadVignetteData(kTwoHouses)); },
         SaveGameData::VignetteSaveLocation()},
        {"tutorial-true.fun",
         [] {
             // A record of its own with the flag set, since the reference file holds the true
             // value and the default is false.
             VignetteTutorialCompleted r;
             r.completed = true;
             return SaveGameData::SaveVignetteTutorialCompleted(r);
         },
         SaveGameData::TutorialCompleteSaveLocation()},
        {"credits-true.fun",
         [] {
             EndingCreditsViewed r;
             r.viewed = true;
             return SaveGameData::SaveEndingCreditsViewed(r);
         },
         SaveGameData::CreditsViewedSaveLocation()},
        {"tilt-default.fun",
         [] { return SaveGameData::SaveTiltSensitivityData(TiltSensitivityData{}); },
         SaveGameData::TiltSettingsSaveLocation()},
        {"gallery-two.fun",
         [] {
             // The pieces are listed in the order of the reference file; another order would give
             // other bytes.
             GalleryCollectibleDataWrapper r;
             r.data = {"Piece_Bear", "Piece_Moon"};
             return SaveGameData::SaveGalleryData(r);
         },
         SaveGameData::GallerySaveLocation()},
    };
    for (const auto& c : cases) {
        // A failed save ends the test here, because there would be no file worth comparing; the
        // log is printed to show the reason.
        ASSERT_TRUE(c.save()) << c.fixture << "\n" << log.text();
        // Bytes are compared instead of loaded values: a round trip would also pass if writer and
        // reader shared the same mistake, a fixed reference does not.
        Bytes written = readBytes(c.location);
        EXPECT_EQ(written, fixture(c.fixture))
            << c.fixture << ": " << firstDifference(written, fixture(c.fixture));
    }
}

TEST_F(SaveGameDataTest, TheFlagsAreReadBackOnTheNextRun) {
    // All three flags are saved as true, because false is also what a missing file gives and would
    // prove nothing.
    VignetteTutorialCompleted tutorial;
    tutorial.completed = true;
    EndingCreditsViewed credits;
    credits.viewed = true;
    ASSERT_TRUE(SaveGameData::SaveVignetteTutorialCompleted(tutorial));
    ASSERT_TRUE(SaveGameData::SaveEndingCreditsViewed(credits));
    ASSERT_TRUE(SaveGameData::SaveOnboardingCompleted({true}));
    // Drops the messages of the saves, so that what is searched below comes from the loads alone.
    log.clear();
    EXPECT_TRUE(SaveGameData::LoadVignetteTutorialCompletedData().completed);
    EXPECT_TRUE(SaveGameData::LoadEndingCreditsViewedData().viewed);
    EXPECT_TRUE(SaveGameData::LoadOnboardingCompletedData().completed);
    EXPECT_TRUE(log.contains(
        LogLevel::Info, "[SaveGameData] Loaded " + SaveGameData::TutorialCompleteSaveLocation()));
    EXPECT_TRUE(log.contains(LogLevel::Info,
                             "[SaveGameData] Loaded " + SaveGameData::CreditsViewedSaveLocation()));
}

TEST_F(SaveGameDataTest, TiltSettingsAndGalleryRoundTripQuietly) {
    TiltSensitivityData settings;
    // The comparison further down is exact, so a float that passed through six-digit text, as
    // 1.8208, would fail it.
    settings.Sensitivity = 1.8207964f;
    settings.NeutralPhoneAngle = 45.5f;
    settings.HoldingUprightEnabled = true;
    GalleryCollectibleDataWrapper pieces;
    pieces.data = {"Piece_Bear", "Piece_Moon", "Piece_Star"};
    ASSERT_TRUE(SaveGameData::SaveTiltSensitivityData(settings));
    ASSERT_TRUE(SaveGameData::SaveGalleryData(pieces));
    ASSERT_TRUE(SaveGameData::SaveVolumeData({-22.5f}));
    // An empty result is unequal to any record, so this also proves that the file was found and
    // accepted.
    EXPECT_EQ(SaveGameData::LoadTiltSensitivityData(), settings);
    EXPECT_EQ(SaveGameData::LoadGalleryData(), pieces);
    EXPECT_EQ(SaveGameData::LoadVolumeData(), (VolumeData{-22.5f}));
    // Unlike progress and flags, these records are saved and loaded without even an info message,
    // which the test holds for all six calls.
    EXPECT_TRUE(log.entries().empty()) << log.text();
}

// The two houses of the reference files, as the game's hierarchy has them: three levels each.
std::vector<House> twoHousesOfThreeLevels() {
    // Sized from kTwoHouses so that names and houses stay in step if that list changes.
    std::vector<House> houses(kTwoHouses.size());
    for (std::size_t i = 0; i < houses.size(); ++i) {
        houses[i].vignetteName = kTwoHouses[i];
        // The levels themselves stay at their defaults; only their number matters, as it sets the
        // upper limit for a stored mini level.
        houses[i].levels.resize(3);
    }
    return houses;
}

// A well-formed file may hold a value the game never writes. The nearer end of the value's range
// is used, the log says which file, field and value; the file waits for the next save, which
// writes the sound value.
TEST_F(SaveGameDataTest, AStoredMiniLevelIsKeptWithinItsHousesLevels) {
    // The limit is the number of levels itself, not one less: with three levels 3 is kept and 4
    // becomes 3. The two extremes of the integer type show that the check does not overflow.
    const struct {
        std::int32_t stored, used;
    } cases[] = {{INT32_MIN, 0}, {-1, 0}, {0, 0}, {3, 3}, {4, 3}, {99, 3}, {INT32_MAX, 3}};
    const std::string location = SaveGameData::VignetteSaveLocation();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        AllVignetteData stored;
        // Saving does not correct the value, so an ordinary save is enough to plant one that is
        // out of range.
        stored.saved_Dictionary.Add("House2_Pressure", {0, c.stored});
        // A sound neighbour, which must come through unchanged while the other house is corrected.
        stored.saved_Dictionary.Add("House1_GoodBad", {0, 1});
        ASSERT_TRUE(SaveGameData::SaveVignetteData(stored));
        // Taken before the load, so that the comparison below can show whether loading rewrote the
        // file.
        Bytes file = readBytes(location);
        log.clear();
        // This form of the loader gets houses with their levels; the list of names used elsewhere
        // carries no level count to check against.
        AllVignetteData loaded = SaveGameData::LoadVignetteData(twoHousesOfThreeLevels());
        EXPECT_EQ(*loaded.saved_Dictionary.find("House2_Pressure"), (VignetteData{0, c.used}));
        EXPECT_EQ(*loaded.saved_Dictionary.find("House1_GoodBad"), (VignetteData{0, 1}));
        // A value is reported only if it had to be changed, so 0 and 3 at the ends of the range
        // stay silent.
        if (c.stored != c.used) {
            EXPECT_EQ(log.count(LogLevel::Warning), 1) << log.text();
            EXPECT_TRUE(log.contains(LogLevel::Warning,
                                     "[SaveGameData] " + location +
                                         ": the miniLevel of \"House2_Pressure\" is " +
                                         std::to_string(c.stored) + ", outside 0 to 3; " +
                                         std::to_string(c.used) + " is used"))
                << log.text();
        } else {
            EXPECT_EQ(log.count(LogLevel::Warning), 0) << log.text();
        }
        EXPECT_EQ(readBytes(location), file) << "the file is left for the next save";
        // A stored 99 was loaded as 3 and is now saved as 3, so the second load has to return the
        // same record without a warning.
        ASSERT_TRUE(SaveGameData::SaveVignetteData(loaded));
        log.clear();
        EXPECT_EQ(SaveGameData::LoadVignetteData(twoHousesOfThreeLevels()), loaded);
        EXPECT_EQ(log.count(LogLevel::Warning), 0) << "written back sound\n" << log.text();
    }
}

TEST_F(SaveGameDataTest, StoredTiltSettingsAreKeptWithinTheRangesTheSettingsScreenKeeps) {
    // The field is a pointer to a member, which lets one loop run the same steps for the
    // sensitivity and the angle. Both ends of each range appear as values that are kept.
    const struct {
        float TiltSensitivityData::*field;
        float stored, used;
        // The text starts with the field's name and ends with the value used instead, so a match
        // proves that the message names the right field.
        std::string warning;  // empty: in range
    } cases[] = {
        {&TiltSensitivityData::Sensitivity, 0, 0.5f, "Sensitivity is 0, outside 0.5 to 3; 0.5"},
        {&TiltSensitivityData::Sensitivity, -5, 0.5f, "Sensitivity is -5, outside 0.5 to 3; 0.5"},
        {&TiltSensitivityData::Sensitivity, 7.25f, 3, "Sensitivity is 7.25, outside 0.5 to 3; 3"},
        {&TiltSensitivityData::Sensitivity, 0.5f, 0.5f, ""},
        {&TiltSensitivityData::Sensitivity, 3, 3, ""},
        {&TiltSensitivityData::NeutralPhoneAngle, -5, 0,
         "NeutralPhoneAngle is -5, outside 0 to 90; 0"},
        {&TiltSensitivityData::NeutralPhoneAngle, 120, 90,
         "NeutralPhoneAngle is 120, outside 0 to 90; 90"},
        {&TiltSensitivityData::NeutralPhoneAngle, 0, 0, ""},
        {&TiltSensitivityData::NeutralPhoneAngle, 90, 90, ""},
    };
    const std::string location = SaveGameData::TiltSettingsSaveLocation();
    for (const auto& c : cases) {
        // Cases in range have no warning text, so their number serves as the label.
        SCOPED_TRACE(c.warning.empty() ? std::to_string(c.stored) : c.warning);
        TiltSensitivityData stored;
        stored.HoldingUprightEnabled = true;
        // Only this field is changed. The other keeps its default, which must itself be in range
        // or the count of warnings below would not hold.
        stored.*c.field = c.stored;
        ASSERT_TRUE(SaveGameData::SaveTiltSensitivityData(stored));
        Bytes file = readBytes(location);
        log.clear();
        // The sensitivity limits are passed in by the caller, while the range of 0 to 90 for the
        // angle is the loader's own.
        auto loaded = SaveGameData::LoadTiltSensitivityData(0.5f, 3.0f);
        // Ends the test if nothing was loaded, since the result is dereferenced next.
        ASSERT_TRUE(loaded);
        // A copy of what was stored with one field replaced, so a correction that also touched the
        // other fields, such as the upright flag, would be noticed.
        TiltSensitivityData expected = stored;
        expected.*c.field = c.used;
        EXPECT_EQ(*loaded, expected);
        EXPECT_EQ(log.count(LogLevel::Warning), c.warning.empty() ? 0 : 1) << log.text();
        if (!c.warning.empty()) {
            EXPECT_TRUE(log.contains(LogLevel::Warning, location + ": " + c.warning)) << log.text();
        }
        EXPECT_EQ(readBytes(location), file) << "the file is left for the next save";
        ASSERT_TRUE(SaveGameData::SaveTiltSensitivityData(*loaded));
        log.clear();
        EXPECT_EQ(SaveGameData::LoadTiltSensitivityData(0.5f, 3.0f), loaded);
        EXPECT_EQ(log.count(LogLevel::Warning), 0) << "written back sound\n" << log.text();
    }
}

// What each file's loader gives when the file is unusable: the defaults of a missing file.
struct LoaderCase {
    std::string location;
    // Calling this runs the real loader, which also moves an unusable file aside. It can therefore
    // be called once for each planted file; a second call would find none.
    std::function<bool()> loadsDefaults;
};

// Built on each call and not kept in a static, because the locations depend on the data folder
// that is set at that moment.
std::vector<LoaderCase> loaders() {
    return {
        {SaveGameData::VignetteSaveLocation(),
         [] {
             auto progress = SaveGameData::LoadVignetteData(kTwoHouses);
             // The expected record is put together by hand in hierarchy order, so the check does
             // not depend on another call of the loader it is testing.
             AllVignetteData fresh;
             for (const auto& house : kTwoHouses)
                 fresh.saved_Dictionary.Add(house, {});
             return progress == fresh;
         }},
        {SaveGameData::TutorialCompleteSaveLocation(),
         [] { return !SaveGameData::LoadVignetteTutorialCompletedData().completed; }},
        {SaveGameData::CreditsViewedSaveLocation(),
         [] { return !SaveGameData::LoadEndingCreditsViewedData().viewed; }},
        {SaveGameData::RestPoseSaveLocation(),
         [] { return !SaveGameData::LoadRestPoseData().has_value(); }},
        {SaveGameData::TouchSteeringSaveLocation(),
         [] { return !SaveGameData::LoadTouchSteeringData().has_value(); }},
        {SaveGameData::TiltSettingsSaveLocation(),
         [] { return !SaveGameData::LoadTiltSensitivityData().has_value(); }},
        {SaveGameData::GallerySaveLocation(),
         [] { return SaveGameData::LoadGalleryData().data.empty(); }},
        {SaveGameData::OnboardingCompleteSaveLocation(),
         [] { return !SaveGameData::LoadOnboardingCompletedData().completed; }},
        {SaveGameData::VolumeSaveLocation(),
         [] { return !SaveGameData::LoadVolumeData().has_value(); }},
    };
}

TEST_F(SaveGameDataTest, AnUnreadableFileIsReportedKeptAsideAndReplacedByTheDefaults) {
    // Starts as a valid record and is padded with zeros to 1,048,577 bytes, one more than 1 MiB.
    // For the tutorial's own file, the size is thus the only thing wrong with it.
    Bytes oversized = fixture("tutorial-true.fun");
    oversized.resize((1 << 20) + 1, 0);
    // Half of a good file has a proper beginning, so the damage shows only once reading is under
    // way.
    Bytes truncated = fixture("progress-pressure3-goodbad2-state5.fun");
    truncated.resize(truncated.size() / 2);
    const std::pair<const char*, Bytes> damages[] = {
        {"empty", {}},
        {"not a stream", {'{', '"', 'a', '"', ':', '1', '}'}},
        {"truncated", truncated},
        {"oversized", oversized},
        {"another record", fixture("credits-true.fun")},
    };
    // Nine files with five kinds of damage make 45 pairs; one is left out, so 44 run.
    for (const auto& loader : loaders()) {
        for (const auto& [damage, bytes] : damages) {
            // The credits record is the right one for its own file.
            if (loader.location == SaveGameData::CreditsViewedSaveLocation() &&
                std::string(damage) == "another record")
                continue;
            SCOPED_TRACE(name(loader.location) + ", " + damage);
            writeBytes(loader.location, bytes);
            // Clearing here makes the count of exactly one error apply to this pair alone.
            log.clear();
            // The load has to come before the checks on the files, as it is what moves the damaged
            // one aside.
            EXPECT_TRUE(loader.loadsDefaults());
            EXPECT_EQ(log.count(LogLevel::Error), 1) << log.text();
            EXPECT_TRUE(log.contains(LogLevel::Error, "Could not read " + loader.location))
                << log.text();
            EXPECT_FALSE(SaveFile::exists(loader.location));
            EXPECT_EQ(readBytes(loader.location + ".unreadable"), bytes) << "nothing is lost";
            // Frees the name for the next damage; otherwise that file would be put aside under a
            // numbered name and the check above would read the old one.
            std::filesystem::remove(loader.location + ".unreadable");
        }
    }
}

TEST_F(SaveGameDataTest, TheTutorialFileOfAnotherClassIsKeptAsideAndTheNextSaveWritesANewOne) {
    // The stream in this file is well formed but holds a record of another class, so only a check
    // of the class name can refuse it.
    place("tutorial-wrong-class.fun", SaveGameData::TutorialCompleteSaveLocation());
    EXPECT_FALSE(SaveGameData::LoadVignetteTutorialCompletedData().completed);
    // The message has to name the class that was found, which tells the reader why a readable
    // stream was turned down.
    EXPECT_TRUE(log.contains(LogLevel::Error, "EndingCreditsViewed")) << log.text();
    VignetteTutorialCompleted tutorial;
    tutorial.completed = true;
    ASSERT_TRUE(SaveGameData::SaveVignetteTutorialCompleted(tutorial));
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"TutorialCompleted.fun",
                                                          "TutorialCompleted.fun.unreadable"}));
    EXPECT_TRUE(SaveGameData::LoadVignetteTutorialCompletedData().completed);
    // Neither the save nor the second load may have altered the file that was put aside.
    EXPECT_EQ(readBytes(SaveGameData::TutorialCompleteSaveLocation() + ".unreadable"),
              fixture("tutorial-wrong-class.fun"));
}

TEST_F(SaveGameDataTest, AnEarlierUnreadableFileIsNotOverwritten) {
    // Each round plants a different single byte, 0, then 1, then 2, so the files put aside can be
    // told apart.
    for (int i = 0; i < 3; ++i) {
        writeBytes(SaveGameData::GallerySaveLocation(), Bytes{static_cast<std::uint8_t>(i)});
        // The result is ignored; the call is made because it moves the damaged file aside.
        SaveGameData::LoadGalleryData();
    }
    EXPECT_EQ(folder.entries(),
              (std::vector<std::string>{"gallery.fun.unreadable", "gallery.fun.unreadable-2",
                                        "gallery.fun.unreadable-3"}));
    // The braces give one byte of value 0, not an empty list. It is the content of the first
    // round, so later rounds took new names and left this file alone.
    EXPECT_EQ(readBytes(SaveGameData::GallerySaveLocation() + ".unreadable"), Bytes{0});
}

TEST_F(SaveGameDataTest, AFailedSaveIsReportedAndLeavesTheOldFile) {
    // A folder where the file should be: the new file cannot take its place.
    std::filesystem::create_directory(SaveGameData::CreditsViewedSaveLocation());
    EndingCreditsViewed credits;
    EXPECT_FALSE(SaveGameData::SaveEndingCreditsViewed(credits));
    EXPECT_TRUE(log.contains(LogLevel::Error, "[SaveGameData] Could not save " +
                                                  SaveGameData::CreditsViewedSaveLocation()))
        << log.text();
    EXPECT_FALSE(log.contains(LogLevel::Info, "Saved"));
    // The save must not clear the way by deleting what stands at the location.
    EXPECT_TRUE(std::filesystem::is_directory(SaveGameData::CreditsViewedSaveLocation()));
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"CreditsViewed.fun"})
        << "no temporary file is left";

    // No folder at all.
    Paths::setDataFolder(folder.path() + "/missing");
    // The location now lies in a folder that does not exist; a save reports this and does not
    // create the folder.
    log.clear();
    EXPECT_FALSE(SaveGameData::SaveGalleryData(GalleryCollectibleDataWrapper{}));
    EXPECT_TRUE(
        log.contains(LogLevel::Error, "Could not save " + SaveGameData::GallerySaveLocation()))
        << log.text();
    // The data folder is set for the whole process, so it is put back. The checks above do not end
    // the test when they fail, so this line is still reached.
    Paths::setDataFolder(folder.path());
}

TEST_F(SaveGameDataTest, TheRestPoseRoundTripsBesideTheTiltSettings) {
    RestPoseData pose;
    pose.SetGravity({0.1f, 0.2f, 0.97f});
    pose.VibrationEnabled = false;
    ASSERT_TRUE(SaveGameData::SaveRestPoseData(pose));
    EXPECT_EQ(SaveGameData::RestPoseSaveLocation(), folder.path() + "/restPose.fun");
    EXPECT_EQ(SaveGameData::LoadRestPoseData(), pose);
    // The pose has a file of its own, and saving it must not create tilt settings that the player
    // never chose.
    EXPECT_FALSE(SaveFile::exists(SaveGameData::TiltSettingsSaveLocation()));
    EXPECT_TRUE(log.entries().empty()) << log.text();
}

TEST_F(SaveGameDataTest, TheTouchSteeringChoiceRoundTripsBesideTheTiltSettings) {
    // Before any choice the result is empty and not a record saying no, so the two remain
    // distinct. This load also has to stay silent for the last check to hold.
    EXPECT_FALSE(SaveGameData::LoadTouchSteeringData());
    TouchSteeringData choice;
    choice.TouchSteeringChosen = true;
    choice.TouchSteeringTold = true;
    ASSERT_TRUE(SaveGameData::SaveTouchSteeringData(choice));
    EXPECT_EQ(SaveGameData::TouchSteeringSaveLocation(), folder.path() + "/touchSteering.fun");
    EXPECT_EQ(SaveGameData::LoadTouchSteeringData(), choice);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"touchSteering.fun"})
        << "the tilt settings' and the rest pose's files are left alone";
    EXPECT_TRUE(log.entries().empty()) << log.text();
}

// A pose with no direction would level every reading into nonsense: it is refused as damaged.
TEST_F(SaveGameDataTest, ARestPoseWithoutADirectionIsRefused) {
    // No length, a component that is not a number, and an infinite one. The second needs care
    // because comparisons with NaN are false, so a plain test for zero length would let it
    // through.
    for (Vec3 g : {Vec3{0, 0, 0}, Vec3{NAN, 0, -1}, Vec3{0, INFINITY, 0}}) {
        RestPoseData pose;
        pose.SetGravity(g);
        // Saving accepts such a pose; it is the loader that refuses it.
        ASSERT_TRUE(SaveGameData::SaveRestPoseData(pose));
        log.clear();
        EXPECT_FALSE(SaveGameData::LoadRestPoseData());
        EXPECT_TRUE(log.contains(LogLevel::Error, "Could not read")) << log.text();
        // Clears the file put aside, so that each pose starts with an empty folder.
        std::filesystem::remove(SaveGameData::RestPoseSaveLocation() + ".unreadable");
    }
}

}  // namespace
}  // namespace nl::test
