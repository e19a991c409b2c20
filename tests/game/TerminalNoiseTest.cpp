/*
 * Starts the built game as a command, once without a display and once headless, and reads what it
 * prints. The output must contain exit 0, and apart from empty lines only [info] and exit lines
 * may appear, so a library that writes straight to the terminal is caught as well.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/CaseName.h"
#include "support/RunCommand.h"
#include "support/TempFolder.h"

namespace nl::test {
namespace {

// Overlapping matches count too: "aa" occurs twice in "aaa".
int occurrences(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

struct Terminal {
    const char* name;
    const char* environment;
    const char* options;
};
NL_CASE_PRINTS_ITS_NAME(Terminal)

class TerminalNoise : public ::testing::TestWithParam<Terminal> {};

// Whatever the machine lacks (a display, a sound card), the terminal shows the game's own log
// and nothing at warning or error level.
TEST_P(TerminalNoise, OnlyTheGamesOwnLinesWhateverTheMachineLacks) {
    TempFolder data("nl-noise");
    // 2>&1 joins the error stream to the output, where libraries' own complaints would otherwise
    // go unseen.
    std::string out = runCommand("env " + std::string(GetParam().environment) + " '" + NL_GAME_EXE +
                                 "' " + GetParam().options +
                                 " --scene Vignette --frames 90 --data '" + data.path() + "' 2>&1");
    EXPECT_NE(out.find("exit 0"), std::string::npos) << out;
    for (const char* noise : {"ALSA lib", "AL lib", "XDG_RUNTIME_DIR", "[warning]", "[error]"})
        EXPECT_EQ(out.find(noise), std::string::npos) << noise << "\n" << out;
    std::size_t start = 0;
    while (start < out.size()) {
        std::size_t end = out.find('\n', start);
        std::string line = out.substr(start, end - start);
        if (!line.empty() && line.rfind("[info] ", 0) != 0 && line.rfind("exit ", 0) != 0)
            ADD_FAILURE() << "not a line of the game's log: " << line;
        // A last line without a newline gives npos: substr takes the rest and the loop ends.
        start = end == std::string::npos ? out.size() : end + 1;
    }
    EXPECT_LE(occurrences(out, "no audio device: playing silently"), 1) << out;
}

INSTANTIATE_TEST_SUITE_P(
    Game, TerminalNoise,
    ::testing::Values(
        Terminal{"no_display",
                 "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR", ""},
        Terminal{"headless", "SDL_VIDEODRIVER=offscreen", "--headless"}));

}  // namespace
}  // namespace nl::test
