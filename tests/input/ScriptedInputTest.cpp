#include "platform/input/ScriptedInput.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/core/Engine.h"
#include "platform/core/LogCapture.h"
#include "platform/input/Input.h"
#include "platform/input/TiltMapper.h"
#include "platform/render/Image.h"
#include "support/TempFolder.h"

namespace nl::test {
namespace {

constexpr float kDeg = 3.14159265f / 180;

class Timeline : public ::testing::Test {
protected:
    // The frame length turns an entry's time into a frame: at 1/60 s, three frames fill 0.05 s, so
    // an entry at that time is due before the fourth.
    void run(const char* json, float dt = 1.0f / 60) {
        auto script = ScriptedInput::parse(nlohmann::json::parse(json), dt, "test timeline");
        ASSERT_NE(script, nullptr);
        input.setScript(std::move(script));
    }
    void frame() { engine.runFrame(1.0f / 60.0f); }
    Engine engine;
    Input& input = *engine.system<Input>();
};

TEST_F(Timeline, EventsApplyBeforeTheirFrame) {
    run(R"([{"frame": 1, "tiltAngles": [30, 0]},
            {"frame": 3, "key": "Escape"},
            {"time": 0.05, "key": "RightArrow", "action": "press"},
            {"frame": 6, "key": "RightArrow", "action": "release"}])");
    // A roll of 30 degrees reads sin 30° = 0.5 across the screen.
    EXPECT_NEAR(input.acceleration().x, 0.5f, 1e-4f);  // frame 1's events: before it runs
    frame();                                           // frame 1
    EXPECT_FALSE(input.key(Key::Escape));
    frame();  // 2; then frame 3's tap goes down
    EXPECT_TRUE(input.keyDown(Key::Escape));
    EXPECT_TRUE(input.key(Key::Escape));
    frame();  // 3; then it comes up again
    EXPECT_TRUE(input.keyUp(Key::Escape));
    EXPECT_TRUE(input.key(Key::RightArrow));  // 0.05 s: before frame 4
    frame();                                  // 4
    EXPECT_TRUE(input.key(Key::RightArrow));
    frame();  // 5; then frame 6's release
    EXPECT_FALSE(input.key(Key::RightArrow));
}

// W/A/S/D in a timeline tilt the phone as the keyboard does: the keys' stick pushed over a
// little each frame, and the timeline's own reading back once they are let go.
TEST_F(Timeline, KeysTiltThePhoneAsTheKeyboardDoes) {
    run(R"([{"frame": 1, "tiltAngles": [0, 10]},
            {"frame": 2, "key": "D", "action": "press"},
            {"frame": 26, "key": "W", "action": "press"},
            {"frame": 50, "key": "D", "action": "release"},
            {"frame": 50, "key": "W", "action": "release"}])");
    Vec3 scripted = TiltMapper::fromAngles(0, 10);
    frame();  // 1; then D goes down and the stick starts over
    EXPECT_TRUE(input.key(Key::D));
    EXPECT_NEAR(input.acceleration().x, std::sin(45 * kDeg / 24), 1e-3f);
    for (int i = 0; i < 11; ++i)
        frame();  // to 12: the stick half way after 0.2 s
    EXPECT_NEAR(input.acceleration().x, std::sin(22.5f * kDeg), 1e-3f);
    for (int i = 0; i < 12; ++i)
        frame();  // 24: all the way
    EXPECT_NEAR(input.acceleration().x, std::sin(45 * kDeg), 1e-3f);
    for (int i = 0; i < 24; ++i)
        frame();  // W since 26: the diagonal, 45° shared between the axes
    Vec3 diagonal = TiltMapper::fromAngles(45 / std::sqrt(2.0f), -45 / std::sqrt(2.0f));
    EXPECT_NEAR(input.acceleration().x, diagonal.x, 1e-3f);
    EXPECT_NEAR(input.acceleration().y, diagonal.y, 1e-3f);
    for (int i = 0; i < 12; ++i)
        frame();  // let go at 50: half way back
    EXPECT_NEAR(input.acceleration().x, TiltMapper::fromAngles(22.5f, -22.5f).x, 1e-3f);
    for (int i = 0; i < 13; ++i)
        frame();  // flat keys: the timeline's reading again
    EXPECT_NEAR(input.acceleration().x, scripted.x, 1e-5f);
    EXPECT_NEAR(input.acceleration().y, scripted.y, 1e-5f);
    EXPECT_NEAR(input.acceleration().z, scripted.z, 1e-5f);
}

TEST_F(Timeline, TapsAndClicksAreTouches) {
    run(R"([{"frame": 1, "tap": true, "position": [40, 30]},
            {"frame": 4, "click": true, "viewport": [0.5, 0.5]}])");
    ASSERT_NE(input.touch(0), nullptr);
    EXPECT_EQ(input.touch(0)->position, (Vec2{40, 30}));
    frame();
    EXPECT_EQ(input.touch(0)->phase, TouchPhase::Ended);
    frame();
    frame();
    frame();
    // Four frames have run: the click went down after the third and came up after the fourth.
    EXPECT_EQ(input.touch(0)->phase, TouchPhase::Ended);
    EXPECT_TRUE(input.mouseButtonUp(0));
}

TEST_F(Timeline, MalformedEntriesAreReportedAndLeftOut) {
    LogCapture log;
    auto script = ScriptedInput::parse(nlohmann::json::parse(R"([
        {"frame": 1, "key": "NoSuchKey"},
        {"frame": 0, "key": "S"},
        {"frame": 2, "touch": 1, "phase": "sideways"},
        42,
        {"frame": 2, "key": "S"},
        {"frame": 3, "mouseButton": 99, "action": "press"},
        {"frame": 3, "mouseButton": -1},
        {"frame": 3, "mouse": ["left", "top"]},
        {"frame": 3, "mouse": true}])"),
                                       1.0f / 60, "bad.json");
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(script->eventCount(), 1u);
    EXPECT_EQ(log.count(LogLevel::Warning), 8) << log.text();
    EXPECT_TRUE(log.contains("bad.json: event 0")) << log.text();
    EXPECT_TRUE(log.contains("bad.json: event 5 is left out: \"mouseButton\" is 0, 1 or 2"))
        << log.text();
    EXPECT_TRUE(log.contains("bad.json: event 6 is left out: \"mouseButton\" is 0, 1 or 2"))
        << log.text();
    EXPECT_TRUE(log.contains("bad.json: event 7 is left out: \"mouse\" must be [x, y] in pixels"))
        << log.text();
}

// The whole road: the game's executable reads a timeline, clicks the demo's button and writes the
// last frame.
TEST(HeadlessRun, TheTimelineClicksAndTheLastFrameIsWritten) {
    TempFolder dir("nightlight-input-test");
    std::string timeline = dir.file("click.json");
    std::ofstream(timeline) << R"([{"frame": 5, "click": true, "viewport": [0.88, 0.1]}])";
    std::string shot = dir.file("shot.png");
    // The offscreen driver lets SDL run without a display, and the quotes keep paths with spaces
    // whole. Clicking at frame 5 of 12 leaves frames for the release and for the text to be drawn
    // before the screenshot.
    std::string cmd = std::string("SDL_VIDEODRIVER=offscreen '") + NL_GAME_EXE +
                      "' --headless --scene RenderDemo --frames 12 --input '" + timeline +
                      "' --screenshot '" + shot + "' --data '" + dir.path() + "' > '" +
                      dir.file("log.txt") + "' 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::string error;
    Image img = Image::loadPng(shot, error);
    ASSERT_FALSE(img.empty()) << error;
    EXPECT_EQ(img.width(), 1280);
    EXPECT_EQ(img.height(), 720);
    // "The stars are awake!" shows above the middle once the button was clicked: bright text
    // pixels where the sky is dark otherwise.
    int bright = 0;
    // The box is 380 by 50, or 19,000 pixels, of which just over 300 have to match.
    for (int y = 215; y < 265; ++y)
        for (int x = 450; x < 830; ++x) {
            Image::Rgba p = img.pixel(x, y);
            // Asks for strong red and green but weaker blue, so a pure white pixel is not counted.
            bright += p.r > 200 && p.g > 200 && p.b < 200;
        }
    EXPECT_GT(bright, 300);
}

}  // namespace
}  // namespace nl::test
