/*
 * Runs the built game as a separate headless process and judges it by its combined output alone.
 * The one parameterised test covers a run through OpenAL and a run that must fall back on the
 * silent recorder, both for 120 frames.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/CaseName.h"
#include "support/RunCommand.h"
#include "support/TempFolder.h"

namespace nl::test {
namespace {

struct DemoRun {
    const char* name;
    const char* environment;  // picks what OpenAL finds
    const char* backend;      // expected in the log
};
NL_CASE_PRINTS_ITS_NAME(DemoRun)

class AudioDemo : public ::testing::TestWithParam<DemoRun> {};

TEST_P(AudioDemo, RingsWithoutError) {
    TempFolder data("audio-demo-data");
    // The redirection at the end folds the error stream into the text, so the searches below see
    // messages from both streams.
    std::string out =
        runCommand(std::string(GetParam().environment) + " " + NL_GAME_EXE +
                   " --headless --scene AudioDemo --frames 120 --data " + data.path() + " 2>&1");
    // Only the OpenAL case can skip here; the other goes on to its checks whatever the log says
    // about devices.
    if (std::string(GetParam().backend) == "OpenAL" &&
        out.find("no audio device: playing silently") != std::string::npos)
        GTEST_SKIP() << "OpenAL opens no device here\n" << out;
    EXPECT_NE(out.find("exit 0"), std::string::npos) << out;
    EXPECT_NE(out.find("Finished 120 frames in scene \"AudioDemo\""), std::string::npos) << out;
    EXPECT_NE(out.find(std::string("sounds played through ") + GetParam().backend),
              std::string::npos)
        << out;
    EXPECT_EQ(out.find("[error]"), std::string::npos) << out;
    EXPECT_EQ(out.find("[warning]"), std::string::npos) << out;
}

INSTANTIATE_TEST_SUITE_P(
    Audio, AudioDemo,
    ::testing::Values(DemoRun{"through_openal", "ALSOFT_DRIVERS=null", "OpenAL"},
                      DemoRun{"without_a_device", "ALSOFT_DRIVERS=none", "the silent recorder"}));

}  // namespace
}  // namespace nl::test
