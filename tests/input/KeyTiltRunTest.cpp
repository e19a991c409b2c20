// W/A/S/D in an input timeline steer a headless run as the keyboard steers a windowed one: the
// recording of the run shows the tilt reading pushed over a little each frame while D is held,
// to the full 45° after 0.4 s, and flat again 0.4 s after it is let go.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/GameProcess.h"
#include "support/TempFolder.h"

namespace nl::test {
namespace {

using namespace std::chrono_literals;

TEST(KeyTiltRun, HeldKeysInATimelineRampTheTiltAsTheKeyboardDoes) {
    TempFolder dir("nl-key-tilt");
    // At 60 frames a second: D from frame 11 to 70, then nothing.
    std::ofstream(dir.file("keys.json")) << R"([{"frame": 11, "key": "D", "action": "press"},
                                                {"frame": 71, "key": "D", "action": "release"}])";
    GameProcess game(
        {"--headless", "--scene", "Vignette", "--frames", "110", "--dt", "0.0166667", "--data",
         dir.file("data"), "--input", dir.file("keys.json"), "--record", dir.file("run.rec")},
        dir.file("game.log"));
    ASSERT_TRUE(game.started());
    std::optional<int> status = game.wait(60s);
    ASSERT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << game.log();

    std::ifstream rec(dir.file("run.rec"));
    std::string line;
    std::getline(rec, line);  // the header
    std::vector<float> roll;  // degrees, frame by frame
    float x = 0, z = -1;
    while (std::getline(rec, line)) {
        nlohmann::json f = nlohmann::json::parse(line);
        if (f.contains("tilt")) x = f["tilt"][0], z = f["tilt"][2];
        roll.push_back(std::atan2(x, -z) * 180 / 3.14159265f);
    }
    ASSERT_GE(roll.size(), 110u);
    const float step = 45.0f / 24;  // a 60th of a second's push
    EXPECT_NEAR(roll[9], 0, 1e-3f) << "flat before the key";
    EXPECT_NEAR(roll[10], step, 0.2f) << "the first frame with D only starts the push";
    EXPECT_NEAR(roll[21], 12 * step, 0.5f) << "half way after 0.2 s";
    EXPECT_NEAR(roll[34], 45, 0.5f) << "all the way after 0.4 s";
    EXPECT_NEAR(roll[69], 45, 0.5f) << "and held there";
    EXPECT_NEAR(roll[81], 45 - 12 * step, 0.6f) << "half way back 0.2 s after the key is let go";
    EXPECT_NEAR(roll[100], 0, 1e-3f) << "flat again";
    for (std::size_t i = 11; i < 34; ++i)
        EXPECT_GT(roll[i], roll[i - 1]) << "the push grows frame by frame, at frame " << i + 1;
}

}  // namespace
}  // namespace nl::test
