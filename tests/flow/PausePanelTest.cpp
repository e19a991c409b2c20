/*
 * Drives the pause panel and the tilt settings through the object that TiltSensitivityUI::Ins()
 * returns, and checks the effects on the time scale, active flags, current scene and saved
 * settings. The fixture fetches that object and runs one frame before each of its tests, which
 * then call the button handlers directly or press Escape, and step frames where a result arrives
 * later. A CountingLevelManager added to a scene makes it count as played, and its resets field
 * shows how often the level was reset. The last test uses no fixture and checks the number
 * formatting alone.
 */
#include "core/SaveGameData.h"
#include "flow/FlowFixture.h"
#include "platform/anim/Animator.h"
#include "platform/core/DeveloperMode.h"
#include "platform/input/Input.h"
#include "platform/input/Key.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "tilt/TiltSensitivityUI.h"

namespace nl::test {
namespace {

class PausePanel : public FlowTest {
protected:
    // A fatal failure here keeps googletest from running the test body, so the tests may use
    // settings without checking it for null again.
    void SetUp() override {
        FlowTest::SetUp();
        settings = TiltSensitivityUI::Ins();
        ASSERT_NE(settings, nullptr);
        frames(1);  // the settings canvas comes alive with the manager's first frame
    }
    bool panelShown() const { return settings->PausePanel->activeFlag(); }
    std::string shownSensitivity() const { return settings->GravityNumbers->text; }
    TiltSensitivityUI* settings = nullptr;
};

TEST_F(PausePanel, PauseFreezesTimeAndASecondPressResumes) {
    EXPECT_FALSE(panelShown());
    settings->Pause();
    EXPECT_EQ(engine->time().timeScale(), 0);
    EXPECT_TRUE(panelShown());
    EXPECT_TRUE(GameManager::restarted);
    // The same call both pauses and resumes, so the state before it decides what it does.
    settings->Pause();
    EXPECT_EQ(engine->time().timeScale(), 1);
    EXPECT_FALSE(panelShown());
}

TEST_F(PausePanel, PanelAnimatesWhileTimeStandsStill) {
    settings->Pause();
    Transform& panel = settings->PausePanel->transform();
    // After 2 frames the panel must still be below 0.99 of its width, and after 32 within 0.001 of
    // full size. The time scale is 0 throughout, so an animation driven by scaled time would stay
    // where it began and fail here.
    frames(2);
    float early = panel.localScale().x;
    frames(30);
    EXPECT_LT(early, 0.99f);
    EXPECT_NEAR(panel.localScale().x, 1.0f, 1e-3);
}

TEST_F(PausePanel, RestartResetsCheckpointsAndReloadsWithTimeRunning) {
    engine->loadSceneNow("AudioDemo");
    auto& level = engine->createObject("Level").addComponent<CountingLevelManager>();
    frames(1);
    settings->Pause();
    settings->RestartCurrentLevel();
    // Read before the next frame, because level refers to an object of the scene that is about to
    // be replaced.
    EXPECT_EQ(level.resets, 1);
    frames(1);
    EXPECT_EQ(engine->sceneName(), "AudioDemo");
    EXPECT_EQ(engine->time().timeScale(), 1);
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(manager->DieTimes, 1);
    EXPECT_TRUE(GameManager::restarted);
}

TEST_F(PausePanel, LoadSceneFreesThePlayerAndHomeStartsTheWayHome) {
    auto& level = engine->createObject("Level").addComponent<CountingLevelManager>();
    SceneObject& player = engine->createObject("P");
    player.setTag("Player");
    Body& body = player.addComponent<Body>();
    // The body starts out Static, so the check for Dynamic below fails unless leaving through the
    // panel has released the player.
    body.setType(BodyType::Static);
    settings->Pause();
    settings->LoadScene("AudioDemo");
    EXPECT_EQ(body.type(), BodyType::Dynamic);
    EXPECT_EQ(engine->time().timeScale(), 1);
    EXPECT_EQ(level.resets, 1);
    frames(1);
    EXPECT_EQ(engine->sceneName(), "AudioDemo");

    // The level object above belonged to the scene that was left, so the second half needs one of
    // its own, with its own count.
    auto& again = engine->createObject("Level").addComponent<CountingLevelManager>();
    LogCapture log;
    settings->HomeButtonAnimation();
    EXPECT_EQ(again.resets, 1);
    frames(40);  // the way-home animation ends by asking for the dream map
    // Either outcome passes: the scene has become Vignette, or the log holds that name in its
    // quotes.
    EXPECT_TRUE(log.contains("\"Vignette\"") || engine->sceneName() == "Vignette") << log.text();
}

TEST_F(PausePanel, SensitivityStepsAreClampedSavedAndReadBackNextRun) {
    EXPECT_EQ(shownSensitivity(), "1.6");
    settings->PlusGravity();
    EXPECT_NEAR(settings->data.Sensitivity, 1.8207964f, 1e-5);
    EXPECT_EQ(shownSensitivity(), "1.8");
    // One step is 0.25. Twenty more from 1.82 would reach 6.82, so the value has to stop at 3.0;
    // forty down from there would reach -7, so it has to stop at 0.5. The single step up
    // afterwards gives the 0.75 that is read back below.
    for (int i = 0; i < 20; ++i)
        settings->PlusGravity();
    EXPECT_FLOAT_EQ(settings->data.Sensitivity, 3.0f);
    for (int i = 0; i < 40; ++i)
        settings->MinusGravity();
    EXPECT_FLOAT_EQ(settings->data.Sensitivity, 0.5f);
    settings->PlusGravity();
    settings->HoldUpSetting();
    EXPECT_FALSE(settings->holdFlatGraphics->activeFlag());
    EXPECT_TRUE(settings->holdUprightGraphics->activeFlag());
    EXPECT_TRUE(std::filesystem::exists(TiltSensitivityUI::SaveLocation()));

    // Starting again makes the old pointer useless, so settings is fetched anew and given its
    // first frame, as in SetUp. The values differ from the defaults seen at the top of the test,
    // so they must come from what was saved.
    start();
    settings = TiltSensitivityUI::Ins();
    frames(1);
    EXPECT_NEAR(settings->data.Sensitivity, 0.75f, 1e-5);
    EXPECT_TRUE(settings->data.HoldingUprightEnabled);
    EXPECT_EQ(shownSensitivity(), "0.8");
    EXPECT_TRUE(settings->holdUprightGraphics->activeFlag());
    EXPECT_FALSE(settings->holdFlatGraphics->activeFlag());
}

TEST_F(PausePanel, UprightToggleFlipsTheSettingAndItsTick) {
    // Looks the sprite up again on each call, so each check sees the current picture; the tick
    // circle is the first child of HoldingUpright.
    auto tick = [&] {
        return settings->HoldingUpright->transform()
            .child(0)
            ->object()
            .getComponent<UIImage>()
            ->sprite;
    };
    settings->HoldingUprightStates();
    EXPECT_TRUE(settings->data.HoldingUprightEnabled);
    EXPECT_EQ(tick(), "ui_circle_ticked");
    settings->HoldingUprightStates();
    EXPECT_FALSE(settings->data.HoldingUprightEnabled);
    EXPECT_EQ(tick(), "ui_circle_empty");
    settings->OpenExplainPanel();
    EXPECT_TRUE(settings->HoldingUprightExplainPanel->activeFlag());
    settings->CloseExplainPanel();
    EXPECT_FALSE(settings->HoldingUprightExplainPanel->activeFlag());
}

// The hold buttons and the tick circle are one setting: whichever was pressed last, the panel and
// the saved file say the same.
TEST_F(PausePanel, TheHoldButtonsAndTheTickShowAndSaveOneSetting) {
    // The flag upright is the state expected after the press. The hold buttons set a fixed state,
    // so a second "Hold flat" changes nothing, while the tick flips whatever it finds: after those
    // two presses it must give true.
    struct Press {
        const char* what;
        bool upright;
    } presses[] = {{"Hold upright", true}, {"the tick", false},  {"the tick", true},
                   {"Hold flat", false},   {"Hold flat", false}, {"the tick", true}};
    auto press = [&](const std::string& what) {
        if (what == "Hold upright") settings->HoldUpSetting();
        if (what == "Hold flat") settings->HoldFlatSetting();
        if (what == "the tick") settings->HoldingUprightStates();
    };
    UIImage* tick =
        settings->HoldingUpright->transform().child(0)->object().getComponent<UIImage>();
    std::string pressed;
    for (const Press& step : presses) {
        press(step.what);
        // Grows into a trace such as "Hold upright, then the tick", so a failure shows the whole
        // sequence that led to it.
        pressed += std::string(pressed.empty() ? "" : ", then ") + step.what;
        SCOPED_TRACE(pressed);
        EXPECT_EQ(settings->data.HoldingUprightEnabled, step.upright);
        EXPECT_EQ(tick->sprite, step.upright ? "ui_circle_ticked" : "ui_circle_empty");
        EXPECT_EQ(settings->holdUprightGraphics->activeFlag(), step.upright);
        EXPECT_EQ(settings->holdFlatGraphics->activeFlag(), !step.upright);
        // No frame runs between the press and these checks, so the handler itself has to update
        // the data, the graphics and the saved copy before it returns.
        auto saved = SaveGameData::LoadTiltSensitivityData();
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->HoldingUprightEnabled, step.upright);
    }
}

// On a desktop Escape does what the pause button does, where there is one: in played scenes,
// not on the menus.
TEST_F(PausePanel, EscapeIsThePauseButtonWhereAGameIsPlayed) {
    // As players have it: without the developer keys.
    struct PlayerMode {
        PlayerMode() { DeveloperMode::set(false); }
        // Turns the developer keys on whatever they were before, and does so however the test is
        // left, so that later tests find them on.
        ~PlayerMode() { DeveloperMode::set(true); }
    } playerMode;
    Input& input = *engine->system<Input>();
    // Press and release each get a frame of their own, so that calling this twice gives two
    // separate key presses.
    auto escape = [&] {
        input.pressKey(Key::Escape);
        frames(1);
        input.releaseKey(Key::Escape);
        frames(1);
    };
    frames(1);
    EXPECT_FALSE(settings->SetttingButton->activeFlag()) << "a menu has no pause button";
    escape();
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(engine->time().timeScale(), 1);

    // The scene stays the same; adding a level manager is what makes it a played one, and the
    // frame lets the pause button appear.
    engine->createObject("Level").addComponent<CountingLevelManager>();
    frames(1);
    EXPECT_TRUE(settings->SetttingButton->activeFlag());
    escape();
    EXPECT_TRUE(panelShown());
    EXPECT_EQ(engine->time().timeScale(), 0);
    escape();
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(engine->time().timeScale(), 1);
}

// Whatever leaves a scene while the panel is up (a developer key, a level's own load), the next
// scene starts playing, not paused.
TEST_F(PausePanel, ASceneNeverOpensUnderThePanel) {
    engine->createObject("Level").addComponent<CountingLevelManager>();
    frames(1);
    settings->Pause();
    // Asks the engine directly and not through settings, so the panel has to close as a result of
    // the scene change itself.
    engine->loadScene("AudioDemo");
    frames(1);
    EXPECT_EQ(engine->sceneName(), "AudioDemo");
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(engine->time().timeScale(), 1);
}

// A player called away (another app, the lock screen) comes back to the pause panel, and only
// Resume goes on; a menu, or a level already held by its own panel, is left as it was.
TEST_F(PausePanel, GoingOutOfSightPausesAPlayedSceneAndComingBackKeepsItPaused) {
    struct Case {
        const char* name;
        bool played;
        GameManager::GameState state;
        bool paused;
    };
    for (const Case& c : {Case{"a played level", true, GameManager::GameState::RUNNING, true},
                          Case{"a menu", false, GameManager::GameState::RUNNING, false},
                          Case{"a won level", true, GameManager::GameState::WIN, false}}) {
        SCOPED_TRACE(c.name);
        engine->loadSceneNow("AudioDemo");
        if (c.played) engine->createObject("Level").addComponent<CountingLevelManager>();
        frames(1);
        manager->gameState = c.state;
        // Fires hidden and then visible again, with the checks only after both, so a pause that
        // ended by itself on coming back would fail the first case.
        engine->hiddenChanged.fire(true);
        frames(2);
        engine->hiddenChanged.fire(false);
        frames(2);
        EXPECT_EQ(panelShown(), c.paused);
        EXPECT_EQ(engine->time().timeScale(), c.paused ? 0 : 1);
        // The settings and the manager are used again by the next case although it loads the scene
        // anew, so the panel is closed and the state put back.
        settings->Resume();
        manager->gameState = GameManager::GameState::RUNNING;
    }
}

// The values 1.25, 2.25 and 0.25 are exact in binary and so true halves: rounding to the even
// neighbour would give 1.2, 2.2 and 0.2. By contrast 0.75 gives 0.8 under either rule, so it
// cannot tell them apart.
TEST(SensitivityText, RoundsToOneDecimalWithGroups) {
    struct {
        float v;
        const char* s;
    } cases[] = {{1.5707964f, "1.6"},
                 {0.75f, "0.8"},
                 {3, "3.0"},
                 {1234.56f, "1,234.6"},
                 // halves go away from zero, not to the even neighbour
                 {1.25f, "1.3"},
                 {2.25f, "2.3"},
                 {0.25f, "0.3"},
                 {-1.25f, "-1.3"},
                 {1234.25f, "1,234.3"}};
    for (auto& c : cases)
        EXPECT_EQ(TiltSensitivityUI::FormatN1(c.v), c.s);
}

}  // namespace
}  // namespace nl::test
