/*
 * Drives the Wake Button of the RenderDemo scene with mouse and touch input and checks what a
 * click changes: the Awake object's active flag and the number of sparkle particles. The fixture
 * loads the scene on a 1280 × 720 screen and keeps pointers into it, so they hold only while its
 * engine lives. Input is queued first and takes effect in the frames run after it, so the result
 * of a gesture is checked once those frames are done.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/LogCapture.h"
#include "platform/input/Input.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Screen.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFadeGroup.h"
#include "platform/ui/UISystem.h"
#include "support/CaseName.h"

namespace nl::test {
namespace {

class DemoButton : public ::testing::Test {
protected:
    void SetUp() override {
        // Taken before the first ASSERT: TearDown runs even when SetUp fails, and puts this size
        // back.
        w_ = Screen::width(), h_ = Screen::height();
        Screen::setSize(1280, 720);
        engine = std::make_unique<Engine>();
        ASSERT_TRUE(engine->loadSceneNow("RenderDemo"));
        frame();
        input = engine->system<Input>();
        ui = engine->system<UISystem>();
        SceneObject* button = engine->find("Canvas/Wake Button");
        ASSERT_NE(button, nullptr);
        UIRect r;
        ASSERT_TRUE(ui->screenRect(*button, r));
        onButton = r.center();
        awake = &engine->find("Canvas")->transform().find("Awake")->object();
        sparkles = engine->find("Sparkles")->getComponent<ParticleSystem>();
    }
    void TearDown() override {
        // The engine goes first, so it runs no frame at the restored size. The screen size
        // outlives it and is shared with the tests that follow.
        engine.reset();
        Screen::setSize(w_, h_);
    }
    void frame() { engine->runFrame(1.0f / 60.0f); }
    // The mouse counts as finger 0: a press, a frame, a release, a frame.
    void pressAndRelease(Vec2 down, Vec2 up) {
        input->moveMouse(down);
        input->pressMouseButton(0);
        // Gives the press a frame of its own at the first position, before the mouse moves on.
        frame();
        input->moveMouse(up);
        input->releaseMouseButton(0);
        frame();
    }
    std::unique_ptr<Engine> engine;
    Input* input = nullptr;
    UISystem* ui = nullptr;
    Vec2 onButton;
    SceneObject* awake = nullptr;
    ParticleSystem* sparkles = nullptr;
    int w_ = 0, h_ = 0;
};

TEST_F(DemoButton, AClickShowsTheMessageAndWakesTheStars) {
    ASSERT_FALSE(awake->activeFlag());
    int before = sparkles->particleCount();
    pressAndRelease(onButton, onButton);
    EXPECT_TRUE(awake->activeFlag());
    // The click adds exactly 40, so the frames run in between may neither emit nor lose a
    // particle.
    EXPECT_EQ(sparkles->particleCount(), before + 40);
}

struct Gesture {
    const char* name;
    Vec2 downOffset, upOffset;  // from the button's centre, pixels
    bool clicks;
};
NL_CASE_PRINTS_ITS_NAME(Gesture)

class DemoGestures : public DemoButton, public ::testing::WithParamInterface<Gesture> {};

TEST_P(DemoGestures, OnlyAPressAndReleaseOnTheButtonClicks) {
    const Gesture& g = GetParam();
    pressAndRelease(onButton + g.downOffset, onButton + g.upOffset);
    EXPECT_EQ(awake->activeFlag(), g.clicks);
}

// The offsets are added to onButton: slide_within presses 60 px to one side of the centre and
// releases 70 px to the other, and still clicks because both ends lie on the button. In
// released_outside and pressed_outside just one end does.
INSTANTIATE_TEST_SUITE_P(Ui, DemoGestures,
                         ::testing::Values(Gesture{"tap", {0, 0}, {0, 0}, true},
                                           Gesture{"slide_within", {-60, 10}, {70, -15}, true},
                                           Gesture{"released_outside", {0, 0}, {0, 200}, false},
                                           Gesture{"pressed_outside", {-400, 0}, {0, 0}, false},
                                           Gesture{"missed", {0, 300}, {0, 300}, false}));

TEST_F(DemoButton, ClicksWorkWhileTimeIsFrozen) {
    // Scaled time stands still while frames go on being run, so the click may not wait for scaled
    // time to pass.
    engine->time().setTimeScale(0);
    pressAndRelease(onButton, onButton);
    EXPECT_TRUE(awake->activeFlag());
}

TEST_F(DemoButton, ANonInteractableButtonOrGroupIgnoresThePointer) {
    auto* button = engine->find("Canvas/Wake Button")->getComponent<UIButton>();
    button->interactable = false;
    pressAndRelease(onButton, onButton);
    EXPECT_FALSE(awake->activeFlag());
    button->interactable = true;
    // The group sits on the canvas, the button's parent, so its flag has to reach the button from
    // above. The button's own flag is already back on, which leaves the group as the one thing
    // that can stop the second click.
    auto& group = engine->find("Canvas")->addComponent<UIFadeGroup>();
    group.interactable = false;
    pressAndRelease(onButton, onButton);
    EXPECT_FALSE(awake->activeFlag());
    group.interactable = true;
    pressAndRelease(onButton, onButton);
    EXPECT_TRUE(awake->activeFlag());
}

TEST_F(DemoButton, ATouchClicksLikeTheMouse) {
    input->beginTouch(3, onButton);
    input->endTouch(3, onButton);  // waits for the next frame
    frame();
    // The first frame handles the touch's start and the second its end, so a tap shorter than a
    // frame still counts as a press and then a release.
    EXPECT_FALSE(awake->activeFlag());
    frame();
    EXPECT_TRUE(awake->activeFlag());
}

TEST_F(DemoButton, ABrokenListenerWarnsAndTheOthersStillRun) {
    LogCapture log;
    auto* button = engine->find("Canvas/Wake Button")->getComponent<UIButton>();
    UIListener broken;
    broken.target = engine->find("Sparkles");
    broken.component = "ParticleSystem";
    broken.operation = "NoSuchOperation";
    // Put ahead of the scene's own listeners: if the failure ended the round of calls, awake and
    // calls would both stay unchanged.
    button->onClick.insert(button->onClick.begin(), broken);
    int calls = 0;
    button->addListener([&] { ++calls; });
    pressAndRelease(onButton, onButton);
    EXPECT_TRUE(awake->activeFlag());
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "NoSuchOperation")) << log.text();
}

}  // namespace
}  // namespace nl::test
