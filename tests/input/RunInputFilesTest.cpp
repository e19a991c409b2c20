// Files named on the command line for a run's input (--input, --replay) that cannot be used,
// among them a folder, a named pipe no one writes to and a device that never ends: the run
// refuses them before its first frame, with the reason and a failing exit status, rather than
// aborting, waiting or reading for ever, or running without the input it was asked for.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "support/CaseName.h"
#include "support/GameProcess.h"
#include "support/TempFolder.h"

namespace nl::test {
namespace {

using namespace std::chrono_literals;

struct RunFile {
    const char* name;
    const char* option;
    const char* path;  // in the test's folder; an absolute path as it stands
    const char* message;
    const char* reason;
};
NL_CASE_PRINTS_ITS_NAME(RunFile)

class RunInputFile : public ::testing::TestWithParam<RunFile> {};

TEST_P(RunInputFile, IsRefusedAtOnceWithTheReason) {
    const RunFile& c = GetParam();
    TempFolder dir("nl-run-file");
    ASSERT_EQ(::mkdir(dir.file("folder").c_str(), 0755), 0);
    ASSERT_EQ(::mkfifo(dir.file("pipe").c_str(), 0644), 0);  // which no one writes to
    std::ofstream(dir.file("cut.json")) << R"([{"frame": 1, "key": )";
    std::string path = c.path[0] == '/' ? c.path : dir.file(c.path);
    GameProcess game({"--headless", "--scene", "RenderDemo", "--frames", "5", "--data",
                      dir.file("data"), c.option, path},
                     dir.file("game.log"));
    ASSERT_TRUE(game.started());
    std::optional<int> status = game.wait(30s);
    ASSERT_TRUE(status) << "still running after 30 s\n" << game.log();
    ASSERT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status) << "\n"
                                    << game.log();
    EXPECT_EQ(WEXITSTATUS(*status), 1) << game.log();
    EXPECT_NE(game.log().find(std::string(c.message) + " " + path), std::string::npos)
        << game.log();
    EXPECT_NE(game.log().find(c.reason), std::string::npos) << game.log();
    EXPECT_EQ(game.log().find("Finished"), std::string::npos) << game.log();
}

const char* const kTimeline = "[error] Cannot read the input timeline";
const char* const kRecording = "[error] Cannot play the recording";

INSTANTIATE_TEST_SUITE_P(
    Input, RunInputFile,
    ::testing::Values(
        RunFile{"timeline_folder", "--input", "folder", kTimeline, "not a regular file"},
        RunFile{"timeline_named_pipe", "--input", "pipe", kTimeline, "not a regular file"},
        RunFile{"timeline_missing", "--input", "nothing.json", kTimeline, "No such file"},
        RunFile{"timeline_cut_short", "--input", "cut.json", "[error] The input timeline",
                "is not valid JSON"},
        RunFile{"recording_device", "--replay", "/dev/zero", kRecording, "not a regular file"},
        RunFile{"recording_named_pipe", "--replay", "pipe", kRecording, "not a regular file"}),
    [](const auto& info) { return std::string(info.param.name); });

struct LogRun {
    const char* name;
    std::vector<std::string> options;
    bool debugWritten;
};
NL_CASE_PRINTS_ITS_NAME(LogRun)

class RunLogLevel : public ::testing::TestWithParam<LogRun> {};

// The pressure waves' pointer says "no enemy yet" every frame before the first wave: a player's
// log holds none of it; a developer's run, or one asked for the debug level, writes it.
TEST_P(RunLogLevel, WritesTheDebugChatterOnlyWhenAskedFor) {
    TempFolder dir("nl-run-log");
    std::vector<std::string> args = {"--headless", "--scene", "P1_PressureWaves", "--frames",
                                     "20",         "--data",  dir.file("data")};
    args.insert(args.end(), GetParam().options.begin(), GetParam().options.end());
    GameProcess game(args, dir.file("game.log"));
    ASSERT_TRUE(game.started());
    std::optional<int> status = game.wait(60s);
    ASSERT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << game.log();
    EXPECT_EQ(game.log().find("[info] no enemy yet") != std::string::npos, false) << game.log();
    EXPECT_EQ(game.log().find("[debug] no enemy yet") != std::string::npos, GetParam().debugWritten)
        << game.log();
}

INSTANTIATE_TEST_SUITE_P(Log, RunLogLevel,
                         ::testing::Values(LogRun{"APlayersRun", {}, false},
                                           LogRun{"Developer", {"--developer"}, true},
                                           LogRun{"LogLevelDebug", {"--log-level", "debug"}, true},
                                           LogRun{"LogLevelInfo", {"--log-level", "info"}, false}));

}  // namespace
}  // namespace nl::test
