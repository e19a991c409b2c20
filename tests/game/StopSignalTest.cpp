// The game's executable stopped by SIGTERM or SIGINT, as `timeout`, a soak script or Ctrl-C in a
// terminal stop it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/SaveGameData.h"
#include "platform/core/LogCapture.h"
#include "support/CaseName.h"
#include "support/GameProcess.h"
#include "support/TempDataFolder.h"

namespace nl::test {
namespace {

using namespace std::chrono_literals;

struct StopCase {
    const char* name;
    std::vector<std::string> options;
    const char* stopWhen;  // the log line after which the signal comes
    int signal;
};
NL_CASE_PRINTS_ITS_NAME(StopCase)

class StoppedRun : public ::testing::TestWithParam<StopCase> {};

// The run ends after the frame in hand with the signal's exit status (128 + its number), saying
// so; the save files it wrote are whole, and no half-written one is left beside them.
TEST_P(StoppedRun, EndsInOrderWithTheSignalsStatusAndItsSavesWhole) {
    const StopCase& c = GetParam();
    TempDataFolder data("nl-stopped");
    std::vector<std::string> options = c.options;
    options.insert(options.end(), {"--frames", "2000000000", "--data", data.path()});
    TempFolder logs("nl-stopped-log");
    GameProcess game(options, logs.file("game.log"));
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(game.waitForLog(c.stopWhen, 120s)) << game.log();
    game.signal(c.signal);
    auto sent = std::chrono::steady_clock::now();
    std::optional<int> status = game.wait(10s);
    ASSERT_TRUE(status) << "still running 10 s after the signal\n" << game.log().substr(0, 4000);
    EXPECT_LT(std::chrono::steady_clock::now() - sent, 10s);
    ASSERT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status);
    EXPECT_EQ(WEXITSTATUS(*status), 128 + c.signal);
    std::string name = c.signal == SIGTERM ? "SIGTERM" : "SIGINT";
    EXPECT_NE(game.log().find("[info] Stopped by " + name + " after "), std::string::npos);

    std::vector<std::string> files = data.entries();
    bool saved = std::string(c.stopWhen).ends_with(".fun");
    EXPECT_TRUE(!saved || !files.empty()) << "the run saved before it was stopped";
    // Nothing half-written is left: only save files, beside a window run's graphics driver cache.
    for (const std::string& file : files)
        EXPECT_TRUE(file.ends_with(".fun") || file == "driver-cache") << file;
    LogCapture log;
    SaveGameData::LoadVignetteData(std::vector<std::string>{"House2_Pressure", "House1_GoodBad"});
    SaveGameData::LoadVignetteTutorialCompletedData();
    SaveGameData::LoadEndingCreditsViewedData();
    SaveGameData::LoadTiltSensitivityData();
    SaveGameData::LoadGalleryData();
    SaveGameData::LoadOnboardingCompletedData();
    SaveGameData::LoadVolumeData();
    EXPECT_EQ(log.count(LogLevel::Warning) + log.count(LogLevel::Error), 0) << log.text();
    EXPECT_EQ(data.entries(), files) << "nothing was put aside as unreadable";
}

// A won level is saved and pictured for the glide into the next: the graphics, and with them
// SDL's events, have started.
const char* const kLevelWon = "VignetteDictionary.fun";
const std::vector<std::string> kHeadlessAutoplay = {"--headless", "--developer", "--autoplay"};

INSTANTIATE_TEST_SUITE_P(
    Game, StoppedRun,
    ::testing::Values(StopCase{"headless_autoplay_sigterm", kHeadlessAutoplay, kLevelWon, SIGTERM},
                      StopCase{"headless_autoplay_sigint", kHeadlessAutoplay, kLevelWon, SIGINT},
                      StopCase{"headless_menu_sigterm", {"--headless"}, "headless.", SIGTERM},
                      StopCase{"window_menu_sigterm", {}, "in a window", SIGTERM},
                      StopCase{"window_menu_sigint", {}, "in a window", SIGINT}));

}  // namespace
}  // namespace nl::test
