/*
 * Starts the built game through the shell with an offscreen video driver, then checks what the run
 * leaves behind: a JSON dump, a PNG and printed frame times. The exit status is asserted before
 * any output is read, so a failed run shows its log instead of a parse error. The last test starts
 * no process and calls the option parser directly.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/app/AppOptions.h"
#include "support/TempFolder.h"

namespace nl::test {
namespace {

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A PNG's width and height, from its header.
std::pair<int, int> pngSize(const std::string& bytes) {
    // Joins four bytes with the highest first, the byte order of PNG integers. The casts to
    // unsigned char keep bytes above 127 from turning negative: 00 00 02 80 gives 2 * 256 + 128 =
    // 640.
    auto at = [&](std::size_t i) {
        return (static_cast<unsigned char>(bytes[i]) << 24) |
               (static_cast<unsigned char>(bytes[i + 1]) << 16) |
               (static_cast<unsigned char>(bytes[i + 2]) << 8) |
               static_cast<unsigned char>(bytes[i + 3]);
    };
    // The height occupies bytes 20 to 23, so anything shorter than 24 bytes has no complete size.
    // A missing file reads as an empty string and ends here too, as {0, 0}.
    if (bytes.size() < 24) return {0, 0};
    return {at(16), at(20)};
}

TEST(RunDump, AHeadlessRunWritesItsObjectsAndTheGameManagersStateAtTheSizeAskedFor) {
    TempFolder folder("nl-dump");
    const std::string dir = folder.file("data");
    // The log lies beside the data folder, not in it, because the shell opens it before the game
    // starts and its folder must exist by then. The single quotes keep a path with spaces in one
    // piece.
    std::string cmd = "SDL_VIDEODRIVER=offscreen '" + std::string(NL_GAME_EXE) +
                      "' --headless --scene Vignette --frames 30 --size 640x300 --data '" + dir +
                      "' --dump '" + dir + "/end.json' --screenshot '" + dir + "/end.png' > '" +
                      dir + ".log' 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << readAll(dir + ".log");

    nlohmann::json dump = nlohmann::json::parse(readAll(dir + "/end.json"));
    EXPECT_EQ(dump["scene"], "Vignette");
    EXPECT_EQ(dump["frame"], 30);
    EXPECT_EQ(dump["screen"], nlohmann::json({640, 300}));
    const nlohmann::json* player = nullptr;
    for (const auto& o : dump["objects"])
        if (o["path"] == "Player") player = &o;
    // The pointer refers into dump, so dump must stay alive and unchanged while it is used. The
    // assertion stops the test before a null pointer is followed.
    ASSERT_NE(player, nullptr);
    EXPECT_EQ((*player)["tag"], "Player");
    EXPECT_EQ((*player)["active"], true);
    EXPECT_EQ((*player)["position"].size(), 3u);
    auto types = (*player)["components"].get<std::vector<std::string>>();
    EXPECT_NE(std::find(types.begin(), types.end(), "Player"), types.end());

    const nlohmann::json& gm = dump["gameManager"];
    EXPECT_EQ(gm["gameState"], "RUNNING");
    EXPECT_EQ(gm["levelManager"], "VignetteLevelManager");
    EXPECT_EQ(gm["player"], "Player");
    EXPECT_EQ(gm["houses"][0],
              nlohmann::json({{"name", "House2_Pressure"}, {"lockState", 1}, {"miniLevel", 0}}));
    EXPECT_EQ(gm["tutorialCompleted"], false);

    EXPECT_EQ(pngSize(readAll(dir + "/end.png")), std::make_pair(640, 300));
}

// The figure the browser test holds the web build to: the last frames of a run, each drawn.
TEST(RunDump, ATimedRunDrawsEachFrameAndTimesTheLastOnes) {
    TempFolder folder("nl-timed");
    const std::string dir = folder.file("data");
    std::string cmd = "SDL_VIDEODRIVER=offscreen '" + std::string(NL_GAME_EXE) +
                      "' --headless --scene Vignette --frames 20 --time-frames 8 --size 320x200 "
                      "--data '" +
                      dir + "' > '" + dir + ".out' 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << readAll(dir + ".out");
    std::string out = readAll(dir + ".out");
    int frames = 0;
    double update = -1, draw = -1;
    std::size_t at = out.find("frame times:");
    ASSERT_NE(at, std::string::npos) << out;
    // sscanf returns how many values it converted, so 3 means that the wording matched up to the
    // last number and that all three were read.
    ASSERT_EQ(std::sscanf(out.c_str() + at, "frame times: %d frames, update %lf ms, draw %lf ms",
                          &frames, &update, &draw),
              3)
        << out;
    // Of the 20 frames run, only the 8 asked for with --time-frames are counted.
    EXPECT_EQ(frames, 8);
    EXPECT_GT(update, 0);
    EXPECT_GT(draw, 0) << "each frame is drawn";
}

TEST(RunDump, TheOptionsAreListedAndABadSizeIsRefused) {
    std::string usage = AppOptions::usage();
    EXPECT_NE(usage.find("--dump FILE"), std::string::npos);
    EXPECT_NE(usage.find("--size WIDTHxHEIGHT"), std::string::npos);
    // These lack the separator, the height or the width, hold a zero or a negative number, or use
    // another separator. 99999x10 must be refused although both numbers are positive.
    for (const char* bad : {"640", "640x", "x480", "0x480", "640x-1", "640*480", "99999x10"}) {
        SCOPED_TRACE(bad);
        std::vector<std::string> args = {"nightlight", "--size", bad};
        // The pointers refer to the strings in args, so args must not change until parse has
        // returned.
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        AppOptions options;
        std::string error;
        EXPECT_FALSE(AppOptions::parse(static_cast<int>(argv.size()), argv.data(), options, error));
        EXPECT_NE(error.find("WIDTHxHEIGHT"), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace nl::test
