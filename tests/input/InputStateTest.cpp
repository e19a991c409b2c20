/*
 * Checks how touches, keys, mouse buttons, the horizontal axis and the acceleration change between
 * input calls and engine frames. A call such as beginTouch or pressKey shows at once, while
 * running a frame ages the state: Began turns Stationary, movement is cleared and ended touches
 * leave. The tests therefore depend on exactly where frame() stands between the calls.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"

namespace nl::test {
namespace {

class InputState : public ::testing::Test {
protected:
    void frame() { engine.runFrame(1.0f / 60.0f); }
    std::vector<TouchPhase> phases() const {
        std::vector<TouchPhase> out;
        for (const Touch& t : input.touches())
            out.push_back(t.phase);
        return out;
    }
    Engine engine;
    // Bound to the engine's own Input, so engine has to be declared first: members are initialised
    // in the order of declaration.
    Input& input = *engine.system<Input>();
};

TEST_F(InputState, ATouchGoesThroughItsPhasesOneFrameAtATime) {
    using P = TouchPhase;
    input.beginTouch(7, {10, 10});
    EXPECT_EQ(phases(), (std::vector<P>{P::Began}));
    frame();
    EXPECT_EQ(phases(), (std::vector<P>{P::Stationary}));
    input.moveTouch(7, {15, 12});
    EXPECT_EQ(phases(), (std::vector<P>{P::Moved}));
    // From (10, 10) to (15, 12) is (5, 2); the next frame sets it back to zero.
    EXPECT_EQ(input.touch(7)->deltaPosition, (Vec2{5, 2}));
    frame();
    EXPECT_EQ(phases(), (std::vector<P>{P::Stationary}));
    EXPECT_EQ(input.touch(7)->deltaPosition, (Vec2{0, 0}));
    input.endTouch(7, {15, 12});
    EXPECT_EQ(phases(), (std::vector<P>{P::Ended}));
    frame();
    EXPECT_TRUE(input.touches().empty());
}

TEST_F(InputState, AQuickTapIsSeenDownForOneFrame) {
    input.beginTouch(1, {5, 5});
    // Ends the touch before any frame has run. The end is held back by one frame, so the game
    // still sees Began first; the key's release waits in the same way.
    input.endTouch(1, {5, 5});
    input.pressKey(Key::Escape);
    input.releaseKey(Key::Escape);
    EXPECT_EQ(input.touch(1)->phase, TouchPhase::Began);
    EXPECT_TRUE(input.keyDown(Key::Escape));
    EXPECT_TRUE(input.key(Key::Escape));
    frame();
    EXPECT_EQ(input.touch(1)->phase, TouchPhase::Ended);
    EXPECT_FALSE(input.keyDown(Key::Escape));
    EXPECT_TRUE(input.keyUp(Key::Escape));
    EXPECT_FALSE(input.key(Key::Escape));
    frame();
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_FALSE(input.keyUp(Key::Escape));
}

TEST_F(InputState, ThePrimaryMouseButtonIsFingerZero) {
    input.moveMouse({100, 50});
    input.pressMouseButton(0);
    ASSERT_NE(input.touch(Input::kMouseFingerId), nullptr);
    EXPECT_EQ(input.touch(0)->position, (Vec2{100, 50}));
    frame();
    input.moveMouse({120, 50});
    EXPECT_EQ(input.touch(0)->phase, TouchPhase::Moved);
    input.pressMouseButton(1);  // other buttons are no fingers
    EXPECT_EQ(input.touchCount(), 1);
    frame();
    input.releaseMouseButton(0);
    EXPECT_EQ(input.touch(0)->phase, TouchPhase::Ended);
    input.setMouseCountsAsTouch(false);
    // Lets the ended finger leave, so the count of 0 below speaks for the new press alone.
    frame();
    input.pressMouseButton(0);
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_TRUE(input.mouseButtonDown(0));
}

TEST_F(InputState, TheHorizontalAxisEasesTowardTheKeysAndSnapsOnReversal) {
    input.pressKey(Key::D);
    EXPECT_EQ(input.horizontalAxisRaw(), 1);
    frame();
    // The axis moves 3 a second, so one frame gives 3/60 = 0.05 and twenty reach 1. The thirty
    // more that follow would overshoot if it were not held at 1.
    EXPECT_NEAR(input.horizontalAxis(), 3.0f / 60, 1e-4f);
    for (int i = 0; i < 30; ++i)
        frame();
    EXPECT_FLOAT_EQ(input.horizontalAxis(), 1);
    input.releaseKey(Key::D);
    input.pressKey(Key::LeftArrow);
    frame();
    // Easing down from 1 would read 0.95 here; the reversal drops to 0 first and then takes one
    // step of 0.05 to the left.
    EXPECT_NEAR(input.horizontalAxis(), -3.0f / 60, 1e-4f) << "through 0 at once";
    input.pressKey(Key::RightArrow);
    // Left and right held together cancel out: -1 + 1 = 0.
    EXPECT_EQ(input.horizontalAxisRaw(), 0);
    input.releaseAll();
    frame();
    frame();
    EXPECT_FALSE(input.key(Key::LeftArrow));
}

TEST_F(InputState, FlatUntilTold) {
    EXPECT_EQ(input.acceleration(), (Vec3{0, 0, -1}));
    input.setAcceleration({0.5f, 0, -0.8f});
    frame();
    EXPECT_EQ(input.acceleration(), (Vec3{0.5f, 0, -0.8f}));
}

}  // namespace
}  // namespace nl::test
