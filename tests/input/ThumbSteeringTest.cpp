// Touches on a phone while a thumb may steer: which reach the game as touches and taps, and which
// steer. On the engine's demo scene, with its real button, through the UI's own test for controls.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/ThumbSteering.h"
#include "platform/render/Screen.h"
#include "platform/ui/UISystem.h"
#include "support/CaseName.h"

namespace nl::test {
namespace {

constexpr float kThumbScreenWidth = 1280, kThumbScreenHeight = 720;  // one CSS px to the pixel
constexpr double kThumbFrameMs = 1000.0 / 60.0;

// A finger's way: where it goes down (on the button or on the open scene), the steps it moves
// (CSS px from there, one a frame), and how long it then stays down before it lifts.
struct ThumbGesture {
    // Used as the name of the test case, so it has to be unique in the list and hold only letters,
    // digits and underscores.
    const char* name;
    bool onTheButton;
    std::vector<Vec2> path;
    double holdMs;
    // Passed to setOn before the finger goes down. With it off, a drag over the open scene reaches
    // the game as a plain touch.
    bool touchSteers;
    // What the game sees: a touch at all, a click of the button; and the steering before the lift.
    bool gameSeesATouch;
    bool clicks;
    // Fractions of full tilt, x to the right and y up. Empty means that no thumb steers, which
    // differs from {0, 0}: a thumb held still does steer, but level.
    std::optional<Vec2> steering;
};
NL_CASE_PRINTS_ITS_NAME(ThumbGesture)

class ThumbSteeringTest : public ::testing::Test {
protected:
    // The screen gets its size before the scene loads, and one frame runs before the button's
    // rectangle is read. Awake is the object a click of the button switches on, so its active flag
    // tells whether a click happened.
    void SetUp() override {
        w_ = Screen::width(), h_ = Screen::height();
        Screen::setSize(static_cast<int>(kThumbScreenWidth), static_cast<int>(kThumbScreenHeight));
        engine = std::make_unique<Engine>();
        ASSERT_TRUE(engine->loadSceneNow("RenderDemo"));
        frame();
        input = engine->system<Input>();
        UISystem* ui = engine->system<UISystem>();
        thumbs = std::make_unique<ThumbSteering>(*input);
        thumbs->setControlTest([ui](Vec2 at) { return ui->controlAt(at); });
        SceneObject* button = engine->find("Canvas/Wake Button");
        ASSERT_NE(button, nullptr);
        UIRect r;
        ASSERT_TRUE(ui->screenRect(*button, r));
        onButton = css(r.center());
        awake = &engine->find("Canvas")->transform().find("Awake")->object();
    }
    // The thumb steering holds the engine's Input, and its control test the engine's UI, so it
    // goes before the engine does. The screen size is shared by all tests and is put back for the
    // next one.
    void TearDown() override {
        thumbs.reset();
        engine.reset();
        Screen::setSize(w_, h_);
    }
    // CSS counts y down from the top, the engine's screen up from the bottom: 300 in CSS is 720 -
    // 300 = 420 on the screen. The same sum turns either into the other.
    static Vec2 css(Vec2 screen) { return {screen.x, kThumbScreenHeight - screen.y}; }
    ThumbSteering::Point at(long id, Vec2 c) const {
        return {id, c, {c.x, kThumbScreenHeight - c.y}};
    }
    // Touches are looked for before the engine runs, so those handed to Input since the last frame
    // are noticed even if they are gone after this one. During the frame in SetUp there is no
    // Input yet.
    void frame() {
        if (input && input->touchCount() > 0) sawTouch = true;
        if (engine) engine->runFrame(1.0f / 60.0f);
        now += kThumbFrameMs;
    }

    std::unique_ptr<Engine> engine;
    std::unique_ptr<ThumbSteering> thumbs;
    Input* input = nullptr;
    Vec2 onButton;
    const Vec2 onTheScene{640, 300};
    SceneObject* awake = nullptr;
    // The tests' own clock in milliseconds, passed to down, up and drag by hand, so how long a
    // finger stays down doesn't depend on how fast the test runs.
    double now = 0;
    // Stays true once any frame began with a touch, so a touch of a single frame still counts at
    // the end of the gesture.
    bool sawTouch = false;
    int w_ = 0, h_ = 0;
};

// TEST_P needs a fixture with a parameter interface; the plain finger tests further down use the
// base without one.
class ThumbSteeringGestures : public ThumbSteeringTest,
                              public ::testing::WithParamInterface<ThumbGesture> {};

// Plays one gesture from touch to lift, a frame for each step, and compares what came out of it:
// steering, a touch, or a click.
TEST_P(ThumbSteeringGestures, ReachTheGameOrSteerAsAPlayerMeansThem) {
    const ThumbGesture& g = GetParam();
    thumbs->setOn(g.touchSteers);
    Vec2 from = g.onTheButton ? onButton : onTheScene;
    Vec2 down = {from.x, from.y};
    thumbs->down(at(1, down), now);
    frame();
    for (Vec2 step : g.path) {
        thumbs->move(at(1, from + step));
        frame();
    }
    for (double held = 0; held < g.holdMs; held += kThumbFrameMs)
        frame();
    // Asked before the lift, because lifting ends the steering. A last step of {120, -60} gives
    // 120 / 240 = 0.5 to the right and 60 / 240 = 0.25 up, as a negative CSS y points up.
    std::optional<Vec2> steering = thumbs->drag(now, kThumbScreenHeight);
    // Each step is measured from where the finger went down, not from the step before, so the last
    // one alone gives the place of the lift.
    Vec2 last = g.path.empty() ? from : from + g.path.back();
    thumbs->up(at(1, last), now);
    // A tap that is only known at the lift begins then and ends a frame later, so two frames are
    // needed for the game to see it whole.
    frame();
    frame();
    // Checked first and fatally: past this line both have a value or neither has, so the expected
    // one can be read whenever there is steering.
    ASSERT_EQ(steering.has_value(), g.steering.has_value());
    if (steering) {
        EXPECT_NEAR(steering->x, g.steering->x, 1e-3f);
        EXPECT_NEAR(steering->y, g.steering->y, 1e-3f);
    }
    EXPECT_EQ(sawTouch, g.gameSeesATouch);
    EXPECT_EQ(awake->activeFlag(), g.clicks);
    EXPECT_FALSE(thumbs->drag(now, kThumbScreenHeight)) << "a lifted thumb steers no more";
}

// Full tilt is a third of the 720 px screen: 240 px.
INSTANTIATE_TEST_SUITE_P(
    Touches, ThumbSteeringGestures,
    ::testing::Values(
        ThumbGesture{"a_quick_tap_on_the_scene_is_a_tap",
                     false,
                     {{3, -2}},
                     100,
                     true,
                     true,
                     false,
                     std::nullopt},
        ThumbGesture{"a_drag_on_the_scene_steers_and_is_no_touch",
                     false,
                     {{40, 0}, {80, 0}, {120, -60}},
                     0,
                     true,
                     false,
                     false,
                     Vec2{0.5f, 0.25f}},
        ThumbGesture{"a_quick_flick_past_the_reach_steers",
                     false,
                     {{12, 0}},
                     0,
                     true,
                     false,
                     false,
                     Vec2{0.05f, 0}},
        ThumbGesture{"a_thumb_held_still_steers_level_and_is_no_tap",
                     false,
                     {},
                     400,
                     true,
                     false,
                     false,
                     Vec2{0, 0}},
        ThumbGesture{"a_tap_on_a_button_presses_it", true, {}, 100, true, true, true, std::nullopt},
        ThumbGesture{
            "a_long_press_on_a_button_presses_it", true, {}, 600, true, true, true, std::nullopt},
        ThumbGesture{"a_drag_from_a_button_steers_not",
                     true,
                     {{-200, 0}},
                     0,
                     true,
                     true,
                     false,
                     std::nullopt},
        ThumbGesture{"without_touch_steering_a_drag_is_a_touch",
                     false,
                     {{120, 0}},
                     0,
                     false,
                     true,
                     false,
                     std::nullopt}));

using ThumbSteeringFingers = ThumbSteeringTest;

// While a thumb may still steer, the game sees nothing of it. The lift turns it into a tap that
// begins at once and ends on the next frame.
TEST_F(ThumbSteeringFingers, ATapLandsWhereTheThumbWentDownOneFrameLong) {
    thumbs->setOn(true);
    thumbs->down(at(4, onTheScene), now);
    frame();
    // Only 5 px from where it went down, too short a way to count as a drag.
    thumbs->move(at(4, onTheScene + Vec2{4, 3}));
    EXPECT_EQ(input->touchCount(), 0) << "not yet: it may still steer";
    thumbs->up(at(4, onTheScene + Vec2{4, 3}), now + 50);
    ASSERT_EQ(input->touchCount(), 1);
    const Touch& t = input->touches()[0];
    EXPECT_EQ(t.phase, TouchPhase::Began);
    // The place of the first contact, (640, 420) on the screen, not that of the lift, which would
    // be (644, 417).
    EXPECT_EQ(t.position, (Vec2{onTheScene.x, kThumbScreenHeight - onTheScene.y}));
    frame();
    ASSERT_EQ(input->touchCount(), 1);
    EXPECT_EQ(input->touches()[0].phase, TouchPhase::Ended);
}

// A second finger while the thumb steers is a touch as ever; the thumb steers on.
TEST_F(ThumbSteeringFingers, ASecondFingerWhileTheThumbSteersIsATouch) {
    thumbs->setOn(true);
    thumbs->down(at(1, onTheScene), now);
    // Far enough to steer at once, without a frame in between: -120 / 240 = -0.5.
    thumbs->move(at(1, onTheScene + Vec2{-120, 0}));
    frame();
    thumbs->down(at(2, onButton), now);
    frame();
    thumbs->up(at(2, onButton), now);
    frame();
    EXPECT_TRUE(awake->activeFlag());
    // On the open scene, where a lone finger would have been held back as a possible thumb.
    thumbs->down(at(3, onTheScene), now);
    EXPECT_EQ(input->touchCount(), 1) << "only one thumb steers: another finger is a touch";
    // Still the first finger's drag; neither the press of the button nor the third finger changed
    // it.
    std::optional<Vec2> steering = thumbs->drag(now, kThumbScreenHeight);
    ASSERT_TRUE(steering);
    EXPECT_NEAR(steering->x, -0.5f, 1e-3f);
}

// A thumb that went down while steering was on belongs to no touch, so after the switch its lift
// must not come out as a late tap either.
TEST_F(ThumbSteeringFingers, TurnedOffMidDragTheThumbLetsGoWithoutATap) {
    thumbs->setOn(true);
    thumbs->down(at(1, onTheScene), now);
    frame();
    thumbs->setOn(false);
    EXPECT_FALSE(thumbs->drag(now, kThumbScreenHeight));
    thumbs->up(at(1, onTheScene), now);
    frame();
    EXPECT_FALSE(sawTouch);
}

}  // namespace
}  // namespace nl::test
