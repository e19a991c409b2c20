/*
 * Sends frames and a header through text and back, and compares the result with the source. The
 * frame test walks a chain in which each line holds just the changes, so the writer's previous
 * frame and the reader's running frame have to move on in step, both from a default frame. The
 * header test is a single pass without such state.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/input/ReplayCodec.h"

namespace nl::test {
namespace {

// Compares floats with == and no tolerance, so a digit lost in the text shows up. Touches become
// tuples in list order, so the same touches in another order count as a difference.
bool same(const InputFrame& a, const InputFrame& b) {
    auto touches = [](const InputFrame& f) {
        std::vector<std::tuple<int, int, float, float, float, float>> out;
        for (const Touch& t : f.touches)
            out.emplace_back(t.fingerId, static_cast<int>(t.phase), t.position.x, t.position.y,
                             t.deltaPosition.x, t.deltaPosition.y);
        return out;
    };
    return a.dt == b.dt && a.held == b.held && a.down == b.down && a.up == b.up &&
           a.buttons == b.buttons && a.buttonsDown == b.buttonsDown && a.buttonsUp == b.buttonsUp &&
           a.mouse == b.mouse && a.scroll == b.scroll && a.mousePresent == b.mousePresent &&
           touches(a) == touches(b) && a.acceleration == b.acceleration && a.axis == b.axis;
}

// Frames as the game reads them, each written as a change from the one before and read back onto
// it: every value returns bit for bit, including floats with no short decimal form.
TEST(ReplayCodec, EveryFrameReadsBackAsItWasWritten) {
    std::vector<InputFrame> frames(6);
    frames[0].dt = 1.0f / 60.0f;
    // Each frame starts as a copy of the one before, so the fields set below it are the whole
    // change its line must carry.
    frames[1] = frames[0];
    frames[1].acceleration = {0.1f / 3.0f, -0.70710677f, -0.7f};
    frames[1].held[static_cast<std::size_t>(Key::RightArrow)] = true;
    frames[1].down[static_cast<std::size_t>(Key::RightArrow)] = true;
    frames[1].axis = 0.05f;
    frames[2] = frames[1];
    // The key stays held while its press flag goes out, so the line must record a flag that turns
    // off as well as one that turns on.
    frames[2].down = {};
    frames[2].touches = {{7, {640.25f, 360.5f}, {}, TouchPhase::Began},
                         {2, {1, 2}, {0.5f, -0.5f}, TouchPhase::Moved}};
    frames[2].buttons[0] = frames[2].buttonsDown[0] = true;
    frames[2].mouse = {12.5f, 700};
    frames[3] = frames[2];
    frames[3].touches[0].phase = TouchPhase::Ended;
    frames[3].buttonsDown = {};
    frames[3].buttonsUp[2] = true;
    frames[3].scroll = {0, -1};
    frames[3].dt = 0.0333f;
    frames[4] = frames[3];
    frames[4].touches.clear();
    frames[4].held = {};
    frames[4].up[static_cast<std::size_t>(Key::RightArrow)] = true;
    frames[4].mousePresent = false;
    frames[5] = frames[4];  // nothing changed: an empty line

    InputFrame written{}, read{};
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // Dumping and parsing again puts the numbers through their printed form, which comparing
        // the JSON values directly would skip.
        nlohmann::json line = nlohmann::json::parse(ReplayCodec::frame(frames[i], written).dump());
        std::string error;
        // Must stop at a failure: read holds the sum of the lines so far, and later frames build
        // on it.
        ASSERT_TRUE(ReplayCodec::readFrame(line, read, error)) << i << ": " << error;
        EXPECT_TRUE(same(read, frames[i])) << "frame " << i << ": " << line.dump();
        written = frames[i];
    }
    EXPECT_EQ(ReplayCodec::frame(frames[5], frames[4]).dump(), "{}");
}

TEST(ReplayCodec, TheHeaderReadsBackAsItWasWritten) {
    ReplayHeader h;
    // This is 2^64 - 1, which neither a signed 64-bit integer nor a double can hold exactly, so a
    // seed that passed through either would come back changed.
    h.seed = 18446744073709551615ull;
    h.scene = "P1_PressureWaves";
    h.width = 2400;
    h.height = 1080;
    h.developer = true;
    ReplayHeader back;
    std::string error;
    ASSERT_TRUE(
        ReplayCodec::readHeader(nlohmann::json::parse(ReplayCodec::header(h).dump()), back, error))
        << error;
    EXPECT_EQ(back.seed, h.seed);
    EXPECT_EQ(back.scene, h.scene);
    EXPECT_EQ(back.width, h.width);
    EXPECT_EQ(back.height, h.height);
    EXPECT_TRUE(back.developer);
}

}  // namespace
}  // namespace nl::test
