// What other programs, crashes or a user's mistakes may leave in the data folder: each case must
// end in a clear message, the defaults or the entries that are sound, and no file outside the
// folder touched.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <variant>

#include "core/SaveGameData.h"
#include "platform/app/DataFolder.h"
#include "platform/core/LogCapture.h"
#include "platform/save/NrbfReader.h"
#include "platform/save/NrbfWriter.h"
#include "platform/save/SaveFile.h"
#include "save/SaveTestSupport.h"

namespace nl::test {
namespace {

namespace fs = std::filesystem;

// A progress file whose dictionary has the two houses of the hierarchy and one more entry, with
// the entry at `spoiled` replaced by a null (or its value by a null).
Bytes progressWithANull(std::size_t spoiled, bool valueOnly) {
    // The position follows the order of these calls, so 1 is the entry "Broken", with a sound
    // entry on either side. It must be below 3, as it is used as an index without a check.
    AllVignetteData data;
    data.saved_Dictionary.Add("House2_Pressure", VignetteData{0, 3});
    data.saved_Dictionary.Add("Broken", VignetteData{0, 1});
    data.saved_Dictionary.Add("House1_GoodBad", VignetteData{0, 2});
    // The damage is done in the document, because the record types themselves cannot hold a null
    // in these places.
    NrbfDocument doc = data.toNrbf(SaveGameData::LibraryName);
    for (std::size_t i = 0; i < doc.objectCount(); ++i) {
        auto* array = std::get_if<NrbfDocument::ArrayObject>(doc.object(i));
        if (!array) continue;
        // A reference into the document, so assigning to it changes what is written at the end.
        NrbfValue& pair = array->items[spoiled];
        if (!valueOnly) {
            pair = NrbfValue::null();
            break;
        }
        // The array does not hold the pair itself but a reference to another object, which has to
        // be looked up by its index.
        auto* object = std::get_if<NrbfDocument::ClassObject>(doc.object(*pair.objectIndex()));
        // Value 0 is the key and value 1 the house's data. The key stays, so the loader can still
        // name the house in its warning.
        object->values[1] = NrbfValue::null();
        break;
    }
    return NrbfWriter::write(doc).value();
}

// Sets a small witness file beside the data folder for every test and checks afterwards that it is
// unchanged, so a write that escapes through a link fails whichever test caused it.
class SavePathHostileTest : public ::testing::Test {
public:  // the cases below plant files through these
    void SetUp() override {
        // The process number in the name keeps test runs at the same time from sharing one witness
        // file.
        outside_ =
            fs::path(folder.path()).parent_path() / ("nl-outside-" + std::to_string(getpid()));
        writeBytes(outside_.string(), Bytes{'k', 'e', 'e', 'p'});
    }
    // GoogleTest also calls this after a failed assertion in the test body, so the witness is
    // still checked and removed.
    void TearDown() override {
        EXPECT_EQ(readBytes(outside_.string()), (Bytes{'k', 'e', 'e', 'p'}))
            << "a file outside the data folder changed";
        fs::remove(outside_);
    }
    std::string progress() const { return SaveGameData::VignetteSaveLocation(); }
    // Loads before it saves, so anything planted in the folder meets both paths. The load supplies
    // every house of kTwoHouses, which is why the result of find is used unchecked.
    static bool saveProgress() {
        AllVignetteData data = SaveGameData::LoadVignetteData(kTwoHouses);
        data.saved_Dictionary.find("House1_GoodBad")->miniLevel = 1;
        return SaveGameData::SaveVignetteData(data);
    }
    // Goes through a complete load, with its messages and its moving aside of damaged files. The
    // house must be one of kTwoHouses, as a failed find is not handled.
    int stored(const std::string& house) {
        return SaveGameData::LoadVignetteData(kTwoHouses).saved_Dictionary.find(house)->miniLevel;
    }

    TempDataFolder folder;
    LogCapture log;
    fs::path outside_;
};

TEST_F(SavePathHostileTest, TheFileAndItsTemporariesCannotBeTurnedAgainstTheGame) {
    // The message decides two things in the loop: the text to look for, and whether one error or
    // none is expected.
    struct Case {
        const char* name;
        std::function<void(SavePathHostileTest&)> plant;
        const char* message;  // expected in the log; "" for a quiet save
    };
    // Opening a named pipe for reading can wait without end for a writer, so the loader has to
    // look at the kind of file first. The links all lead to the witness file.
    const Case cases[] = {
        {"a named pipe at the file",
         [](SavePathHostileTest& t) { ASSERT_EQ(mkfifo(t.progress().c_str(), 0644), 0); },
         "not a regular file"},
        {"a link at the old temporary name",
         [](SavePathHostileTest& t) { fs::create_symlink(t.outside_, t.progress() + ".tmp"); }, ""},
        {"links at this process's next temporary names",
         [](SavePathHostileTest& t) {
             // For a process numbered 412 the names run from VignetteDictionary.fun.412.0.tmp to
             // VignetteDictionary.fun.412.7.tmp. A save that followed one of these links would
             // overwrite the witness.
             for (int n = 0; n < 8; ++n)
                 fs::create_symlink(t.outside_, t.progress() + "." + std::to_string(getpid()) +
                                                    "." + std::to_string(n) + ".tmp");
         },
         ""},
        {"a folder at the old temporary name",
         [](SavePathHostileTest& t) { fs::create_directory(t.progress() + ".tmp"); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from an empty folder. Removing a link deletes the link itself and not
        // the file it leads to.
        for (const auto& e : fs::directory_iterator(folder.path()))
            fs::remove_all(e.path());
        c.plant(*this);
        log.clear();
        EXPECT_TRUE(saveProgress()) << log.text();
        EXPECT_EQ(stored("House1_GoodBad"), 1);
        if (*c.message) {
            EXPECT_TRUE(log.contains(c.message)) << log.text();
        }
        // The pipe is reported once although two loads take place: by the second, a regular file
        // has taken its place.
        EXPECT_EQ(log.count(LogLevel::Error), *c.message ? 1 : 0) << log.text();
        // The status is that of the name itself, so a link leading to a regular file would not
        // pass.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(progress())));
    }
}

TEST_F(SavePathHostileTest, UnfinishedSavesOfCrashedRunsAreClearedAndThoseOfRunningGamesKept) {
    // The older form of the name has no process number, so there is no owner to look for and it is
    // cleared.
    const std::string crashedOld = progress() + ".tmp";
    const std::string crashed = progress() + ".99999999.3.tmp";  // above any process number
    // The parent process stands in for another running game: it is alive and has a number other
    // than this one's.
    const std::string running = progress() + "." + std::to_string(getppid()) + ".0.tmp";
    // Ends in .tmp but does not start with the save file's name, so it is none of the game's
    // business.
    const std::string unrelated = folder.file("notes.tmp");
    for (const auto& path : {crashedOld, crashed, running, unrelated})
        writeBytes(path, Bytes{1, 2, 3});
    fs::create_symlink(outside_, progress() + ".99999998.0.tmp");
    // There is no progress file to load; the call is made because loading clears the leftovers.
    SaveGameData::LoadVignetteData(kTwoHouses);
    EXPECT_FALSE(fs::exists(crashedOld));
    EXPECT_FALSE(fs::exists(crashed));
    // A plain exists would follow the link and find the witness, which is still there, even if the
    // link had not been removed or had been.
    EXPECT_FALSE(fs::exists(fs::symlink_status(progress() + ".99999998.0.tmp")));
    EXPECT_TRUE(fs::exists(running));
    EXPECT_TRUE(fs::exists(unrelated));
    // The three are the old form, the one of the crashed process and the link.
    EXPECT_TRUE(log.contains(LogLevel::Info, "Removed 3 unfinished save(s)")) << log.text();
    EXPECT_EQ(log.count(LogLevel::Warning) + log.count(LogLevel::Error), 0) << log.text();
}

TEST_F(SavePathHostileTest, SoundEntriesSurviveTheUnsoundOnes) {
    struct Case {
        const char* name;
        Bytes bytes;
        const char* skipped;
    };
    // An entry that is null has no key, so the warning can give only its position; with the key
    // intact it can give the house's name.
    const Case cases[] = {
        {"a null entry", progressWithANull(1, false), "dictionary entry 1"},
        {"an entry whose value is null", progressWithANull(1, true), "house \"Broken\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& e : fs::directory_iterator(folder.path()))
            fs::remove_all(e.path());
        writeBytes(progress(), c.bytes);
        log.clear();
        AllVignetteData data = SaveGameData::LoadVignetteData(kTwoHouses);
        EXPECT_EQ(data.saved_Dictionary.find("House2_Pressure")->miniLevel, 3);
        EXPECT_EQ(data.saved_Dictionary.find("House1_GoodBad")->miniLevel, 2);
        EXPECT_TRUE(log.contains(LogLevel::Warning, c.skipped)) << log.text();
        EXPECT_EQ(log.count(LogLevel::Error), 0) << log.text();
        // The file was partly usable, yet the original is still kept whole, since the rewritten
        // one lacks the broken entry.
        EXPECT_EQ(readBytes(progress() + ".unreadable"), c.bytes) << "the original is kept";
        log.clear();
        // No save is called in this test, so a sound file at this point can only come from the
        // load itself.
        EXPECT_EQ(stored("House1_GoodBad"), 2) << "the sound entries were written back";
        EXPECT_EQ(log.count(LogLevel::Warning), 0) << log.text();
    }
}

TEST_F(SavePathHostileTest, ANullInTheGalleryListLeavesTheOtherPieces) {
    GalleryCollectibleDataWrapper gallery;
    gallery.data = {"moon", "kite", "boat"};
    NrbfDocument doc = gallery.toNrbf(SaveGameData::LibraryName);
    // Position 1 is "kite", the middle piece, so one piece before and one after the null have to
    // survive.
    for (std::size_t i = 0; i < doc.objectCount(); ++i)
        if (auto* array = std::get_if<NrbfDocument::ArrayObject>(doc.object(i)))
            array->items[1] = NrbfValue::null();
    writeBytes(SaveGameData::GallerySaveLocation(), NrbfWriter::write(doc).value());
    // The gap is closed and the order kept; no empty piece stands in for the lost one.
    EXPECT_EQ(SaveGameData::LoadGalleryData().data, (std::vector<std::string>{"moon", "boat"}));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "list item 1 is")) << log.text();
}

TEST_F(SavePathHostileTest, BytesAfterTheEndOfTheStreamAreIgnored) {
    Bytes bytes = fixture("progress-pressure3-goodbad2-state5.fun");
    // The stream marks its own end, so the reader can stop there without regard to the length of
    // the file.
    bytes.insert(bytes.end(), {0, 0, 0xff, 'x'});
    writeBytes(progress(), bytes);
    EXPECT_EQ(stored("House2_Pressure"), 3);
    EXPECT_EQ(log.count(LogLevel::Error) + log.count(LogLevel::Warning), 0) << log.text();
}

TEST_F(SavePathHostileTest, ADataFolderBelowARegularFileIsSaidOnceAndNothingIsWritten) {
    const std::string file = folder.file("plain-file");
    writeBytes(file, Bytes{'x'});
    // A folder cannot be created below a regular file, so this has to fail, with a message that
    // names the file in the way.
    std::string usable = DataFolder::prepare(file + "/saves");
    EXPECT_EQ(usable, "");
    EXPECT_EQ(log.count(LogLevel::Error), 1) << log.text();
    EXPECT_TRUE(log.contains(file + " is a file, not a folder")) << log.text();
    // What prepare returned is used as it is, and the log is then cleared to see whether later
    // calls complain again.
    Paths::setDataFolder(usable);
    log.clear();
    EXPECT_EQ(stored("House1_GoodBad"), 0);
    EXPECT_FALSE(saveProgress());
    // Loading gives the defaults and saving returns false, both silently, as the cause has already
    // been reported once.
    EXPECT_EQ(log.count(LogLevel::Error) + log.count(LogLevel::Warning), 0) << log.text();
    EXPECT_EQ(readBytes(file), Bytes{'x'});
    Paths::setDataFolder(folder.path());
}

TEST_F(SavePathHostileTest, WithoutAnyHomeTheCurrentFolderIsUsedAndSaid) {
    const char* home = std::getenv("HOME");
    // Copied before the variable is removed, because the pointer from getenv need not stay valid
    // after that.
    std::string savedHome = home ? home : "";
    unsetenv("HOME");
    unsetenv("XDG_DATA_HOME");
    std::string chosen = DataFolder::choose("", "");
    // The environment belongs to the whole process, so HOME is put back straight after the call
    // and before any check.
    if (!savedHome.empty()) setenv("HOME", savedHome.c_str(), 1);
    EXPECT_EQ(chosen, fs::current_path().string());
    EXPECT_TRUE(log.contains(LogLevel::Warning, "kept in the current folder")) << log.text();
    // A folder that is given goes before the one of the platform.
    EXPECT_EQ(DataFolder::choose("/given", "/platform"), "/given");
    EXPECT_EQ(DataFolder::choose("", "/platform"), "/platform");
}

}  // namespace
}  // namespace nl::test
