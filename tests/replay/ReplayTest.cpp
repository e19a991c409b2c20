#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace nl::test {
namespace {

namespace fs = std::filesystem;

// exit stays -1 when the process could not be started. Otherwise it is the raw status from pclose
// and not the plain exit code: on common POSIX systems a game that returns 1 shows up here as 256.
// Compare it with 0 and nothing finer.
struct GameRun {
    std::string out;
    int exit = -1;
};

GameRun game(const std::string& options) {
    GameRun run;
    // The quotes keep a path with spaces in one piece for the shell. Joining stderr to stdout lets
    // a message be found whichever stream the game prints it to.
    std::string command = "'" + std::string(NL_GAME_EXE) + "' --headless " + options + " 2>&1";
    if (FILE* p = popen(command.c_str(), "r")) {
        // A line longer than 1023 characters arrives in several pieces, and appending them puts it
        // together again.
        char buf[1024];
        while (std::fgets(buf, sizeof buf, p))
            run.out += buf;
        // pclose waits for the game to finish, so on return its recording and dump files can be
        // read.
        run.exit = pclose(p);
    }
    return run;
}

// The log without the lines that name the recording or the replay itself.
std::vector<std::string> gameLog(const std::string& out) {
    // Recording and replaying print different lines about themselves, so those have to go before
    // the two logs can be compared line by line.
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        bool runner = false;
        // rfind with position 0 can match at the start of the line only, so a line that merely
        // mentions one of these texts further on is kept.
        for (const char* about :
             {"[info] Recording to", "[info] Replaying", "[info] Running",
              "[info] The replay ended", "[info] Wrote what", "[info] Autoplay: loop"})
            runner = runner || line.rfind(about, 0) == 0;
        if (!runner) lines.push_back(line);
    }
    return lines;
}

// With exceptions turned off, a missing or malformed file gives a discarded value for which
// is_object() is false. Callers have to check that before they index into the result.
nlohmann::json read(const fs::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

// The stream is a temporary, so the file is flushed and closed when the statement ends, before a
// game that reads it is started. Binary mode keeps the line ends as given.
void write(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

class Replay : public ::testing::Test {
protected:
    void SetUp() override {
        // Unique to this process too: other test runs on the machine use the same test names,
        // and one's clean-up would take away the other's folder mid-run.
        dir_ = fs::path(::testing::TempDir()) /
               ("nl-replay-" + std::to_string(std::random_device{}()) + "-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir_);
        // The name of a parameterized test holds a slash, as in SaysWhatIsWrongAndStops/empty, so
        // the folder can be two levels deep and its parents have to be made too.
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    // The same empty data folder for every run, so that the save files start alike and the log
    // names the same paths.
    std::string freshData() {
        // Removes the data folder alone. The recording and the dumps lie beside it in dir_ and so
        // survive from the first run to the second.
        fs::remove_all(dir_ / "data");
        return "--data '" + (dir_ / "data").string() + "'";
    }
    std::string path(const char* name) const { return "'" + (dir_ / name).string() + "'"; }
    fs::path dir_;
};

// The pilot plays the pressure waves, whose books come in waves drawn from the run's generator,
// for 10,000 frames; the replay of its recording ends in the same place, body for body.
TEST_F(Replay, ReachesTheSameStateAndLogAsTheRunItRecorded) {
    GameRun recorded =
        game(freshData() + " --scene P1_PressureWaves --autoplay --frames 10000 --record " +
             path("run.rec") + " --dump " + path("recorded.json"));
    ASSERT_EQ(recorded.exit, 0) << recorded.out;
    // Scene, autoplay and frame count are not given here, so the replay has to get its scene,
    // input and length from the recording.
    GameRun replayed =
        game(freshData() + " --replay " + path("run.rec") + " --dump " + path("replayed.json"));
    ASSERT_EQ(replayed.exit, 0) << replayed.out;
    EXPECT_NE(replayed.out.find("The replay ended after 10000 frames."), std::string::npos)
        << replayed.out;
    EXPECT_EQ(gameLog(recorded.out), gameLog(replayed.out));

    nlohmann::json a = read(dir_ / "recorded.json"), b = read(dir_ / "replayed.json");
    // Stops here if either dump is missing or not JSON, since the lookups below need objects.
    ASSERT_TRUE(a.is_object() && b.is_object());
    EXPECT_EQ(a["scene"], b["scene"]);
    EXPECT_EQ(a["frame"], b["frame"]);
    // If the run drew nothing, equal generator states would not show that the seed was restored.
    EXPECT_GT(a["random"]["draws"].get<int>(), 0) << "the run drew random numbers";
    EXPECT_EQ(a["random"], b["random"]);
    // The loop indexes both lists by the length of the first, so unequal lengths must end the
    // test.
    ASSERT_EQ(a["objects"].size(), b["objects"].size());
    int bodies = 0;
    for (std::size_t i = 0; i < a["objects"].size(); ++i) {
        const nlohmann::json &x = a["objects"][i], &y = b["objects"][i];
        ASSERT_EQ(x["path"], y["path"]);
        // The quotes are part of the search, so a longer name that contains the word does not
        // count. Objects without it are compared by path alone.
        if (x["components"].dump().find("\"Body\"") == std::string::npos) continue;
        ++bodies;
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(x["position"][k].get<double>(), y["position"][k].get<double>(), 1e-5)
                << x["path"];
    }
    // Without this count the test would pass even if the filter above had skipped every object.
    EXPECT_GT(bodies, 0);
}

// The paths of the objects whose state differs between two dumps.
std::string differingObjects(const nlohmann::json& a, const nlohmann::json& b) {
    std::string out;
    for (std::size_t i = 0; i < std::min(a["objects"].size(), b["objects"].size()); ++i)
        if (a["objects"][i] != b["objects"][i])
            out += "\n  " + a["objects"][i]["path"].get<std::string>();
    return out;
}

// Two dumps alike to the last bit, object by object and in all the rest.
void expectTheSameDump(nlohmann::json a, nlohmann::json b) {
    ASSERT_TRUE(a.is_object() && b.is_object());
    EXPECT_EQ(a["objects"].size(), b["objects"].size());
    EXPECT_EQ(differingObjects(a, b), "");
    a.erase("objects");
    b.erase("objects");
    EXPECT_EQ(a, b);
}

// The pilot plays from the start menu through the tutorial, the map and the bedroom into the
// pressure house, where the underwater balloons hang on ropes of many links: the slightest
// difference in how the world was built shows there within a few hundred frames. The pilot looks
// at the world before every frame and a replay of its run does not, so what it looks at must not
// change the world; the replay then ends where the run did, to the last bit.
TEST_F(Replay, AnAutoplayRunFromTheStartMenuReplaysToTheSameState) {
    GameRun recorded = game(freshData() + " --autoplay --frames 6000 --record " + path("run.rec") +
                            " --dump " + path("recorded.json"));
    ASSERT_EQ(recorded.exit, 0) << recorded.out;
    GameRun replayed =
        game(freshData() + " --replay " + path("run.rec") + " --dump " + path("replayed.json"));
    ASSERT_EQ(replayed.exit, 0) << replayed.out;
    EXPECT_EQ(gameLog(recorded.out), gameLog(replayed.out));

    nlohmann::json a = read(dir_ / "recorded.json");
    EXPECT_EQ(a["scene"], "P2_Underwater") << "the run reached the balloons";
    expectTheSameDump(a, read(dir_ / "replayed.json"));
}

// From the ending with nothing saved, the pilot's loop ends on the map a few seconds in. An
// unrecorded run would then forget its progress and start again at the menu, which no replay of
// its input could do: a recorded one plays on, and its recording replays past the loop's end.
TEST_F(Replay, ARecordedAutoplayRunPlaysOnPastTheEndOfItsLoop) {
    GameRun recorded =
        game(freshData() + " --scene EndingScene --autoplay --frames 1500 --record " +
             path("run.rec") + " --dump " + path("recorded.json"));
    ASSERT_EQ(recorded.exit, 0) << recorded.out;
    ASSERT_NE(recorded.out.find("Autoplay: loop 1 ended"), std::string::npos) << recorded.out;
    EXPECT_TRUE(fs::exists(dir_ / "data" / "CreditsViewed.fun")) << "the progress is kept";
    GameRun replayed =
        game(freshData() + " --replay " + path("run.rec") + " --dump " + path("replayed.json"));
    ASSERT_EQ(replayed.exit, 0) << replayed.out;
    EXPECT_EQ(gameLog(recorded.out), gameLog(replayed.out));
    expectTheSameDump(read(dir_ / "recorded.json"), read(dir_ / "replayed.json"));
}

// The name becomes the end of the test's name, so it has to be unique and made of letters, digits
// and underscores. The message is a fragment to find in the output, not the full line.
struct Damaged {
    std::string name;
    std::string text;
    std::string message;
};

// Adds a parameter to the fixture, so each case gets a folder and a data path of its own.
class DamagedReplay : public Replay, public ::testing::WithParamInterface<Damaged> {};

// A recording is a file from outside: whatever is wrong with it, the run says what and stops,
// and never plays input it cannot trust.
TEST_P(DamagedReplay, SaysWhatIsWrongAndStops) {
    write(dir_ / "bad.rec", GetParam().text);
    GameRun run = game(freshData() + " --replay " + path("bad.rec") + " --frames 5");
    EXPECT_NE(run.out.find(GetParam().message), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("Finished 5 frames"), std::string::npos) << run.out;
    bool started = GetParam().message.rfind("stops at", 0) == 0;
    EXPECT_NE(run.exit, 0) << (started ? "a replay cut short fails" : "it never started");
}

// The rest continues an object that is still open: it has to begin with a comma and bring the
// closing brace.
std::string header(int version, const std::string& rest) {
    return R"({"format":"nightlight-replay","version":)" + std::to_string(version) + rest + "\n";
}
// A good header and two good frames, then the line given.
std::string thirdFrame(const std::string& line) {
    // Frames are counted from 1 and the header is not one of them, so the given line is the fourth
    // of the file but frame 3 in the messages.
    return header(1, R"(,"seed":7,"scene":"Vignette","size":[640,360]})") +
           R"({"dt":0.016666668})"
           "\n"
           R"({"tilt":[0.1,0,-0.99]})"
           "\n" +
           line + "\n";
}

// Puts a comma before each entry but the first: for 2 the result is
// [0,0,10,10,0,0],[1,0,10,10,0,0]. The caller adds the outer brackets.
std::string manyTouches(int n) {
    std::string list;
    for (int i = 0; i < n; ++i)
        list += (i ? "," : "") + std::string("[") + std::to_string(i) + ",0,10,10,0,0]";
    return list;
}

// The first six cases fail on the header line or before it, the rest on frame 3. A tilt of 1e30
// still fits a float, so it takes a range check to refuse it. The overlong line has 70 * 1024 =
// 71680 spaces against a limit of 65536 bytes. The no_version text has no line end, so the reader
// must also cope with a last line that just stops.
INSTANTIATE_TEST_SUITE_P(
    Replay, DamagedReplay,
    ::testing::Values(
        Damaged{"another_version",
                header(2, R"(,"seed":7,"scene":"Vignette","size":[640,360]})") + "{}\n",
                "it is a recording of format version 2 and this build plays version 1 only"},
        Damaged{"not_a_recording", "[1, 2, 3]\n", "it is not a recording of this game"},
        Damaged{"empty", "", "it is empty"},
        Damaged{"no_version", R"({"format":"nightlight-replay"})", "names no format version"},
        Damaged{"no_scene", header(1, R"(,"seed":7,"size":[640,360]})"),
                "its \"scene\" is not a scene name"},
        Damaged{"huge_screen", header(1, R"(,"seed":7,"scene":"Vignette","size":[100000,360]})"),
                "its \"size\" is not [width, height]"},
        Damaged{"tilt_not_numbers", thirdFrame(R"({"tilt":"up"})"),
                "stops at frame 3: \"tilt\" must be [x, y, z] in g"},
        Damaged{"tilt_too_large", thirdFrame(R"({"tilt":[1e30,0,0]})"),
                "stops at frame 3: \"tilt\" must be [x, y, z] in g"},
        Damaged{"unknown_key", thirdFrame(R"({"keys":["Hyper"]})"),
                "stops at frame 3: unknown key \"Hyper\""},
        Damaged{"too_many_touches", thirdFrame(R"({"touches":[)" + manyTouches(30) + "]}"),
                "stops at frame 3: \"touches\" must be a list"},
        Damaged{"negative_frame_time", thirdFrame(R"({"dt":-1})"),
                "stops at frame 3: \"dt\" must be a frame time"},
        Damaged{"line_too_long", thirdFrame(std::string(70 * 1024, ' ')),
                "stops at frame 3: its line is longer than 64 KiB"},
        Damaged{"not_json", thirdFrame("{\"dt\":"),
                "stops at frame 3: its line is not valid JSON"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace nl::test
