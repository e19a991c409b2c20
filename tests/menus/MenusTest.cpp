/*
 * Puts menu components on bare objects in a running engine, lets frames pass so that they start,
 * then reads back what they changed: the time scale, the scene name, the sounds, the mixer. What a
 * component reads at its start, such as a button, the run's flags or the mixer's level, has to be
 * set before the first frame. The scene changes follow the build order from MainMenu through
 * Loading to Vignette. The slider is followed both by direct calls and by touches placed on its
 * laid-out rectangle.
 */
#include <cmath>

#include "core/EndingSceneLevelManager.h"
#include "core/LoadScreen.h"
#include "core/MainMenu.h"
#include "core/SettingsMenu.h"
#include "core/StartMenu.h"
#include "core/VolumeSlider.h"
#include "game/GameTest.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILayout.h"
#include "platform/ui/UIPointerHandler.h"
#include "platform/ui/UISystem.h"

namespace nl::test {
namespace {

class Menus : public GameTest {
protected:
    // The button is handed over before a frame runs, because the menu switches it off or on in its
    // first frame. It may be null where no frame follows and just StartBGM is called.
    StartMenu& startMenu(SceneObject* settingButton) {
        SceneObject& o = engine->createObject("StartMenu");
        StartMenu& m = o.addComponent<StartMenu>();
        m.SettingButton = settingButton;
        return m;
    }
};

TEST_F(Menus, StartMenuFreezesTimeOnceAndItsAnimationLetsItGoWhenTheTutorialIsDone) {
    struct Case {
        const char* name;
        bool tutorialDone;
        // 0 means that time stays frozen after the animation; 1 means that the menu has let it go.
        float timeScaleAfterAnimation;
    } cases[] = {{"first start", false, 0}, {"tutorial done", true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The freeze is spent once in a run, so the second case needs a run of its own to see it
        // again.
        newRun();
        GameManager& gm = gameManager();
        soundTable();
        gm.TutorialCompletedWrapper.completed = c.tutorialDone;
        SceneObject& settingButton = engine->createObject("SettingButton");
        StartMenu& menu = startMenu(&settingButton);
        frames(1);
        EXPECT_EQ(engine->time().timeScale(), 0);
        EXPECT_FALSE(settingButton.activeFlag());
        // The cleared flag records that the freeze has been spent;
        // ReturningToTheMenuLaterInTheRunLeavesTimeRunning sets it by hand to start from there.
        EXPECT_FALSE(gm.neverDone);

        // What the menu's animation calls, in its order.
        menu.callOperation("StartBGM");
        // Operations are called by name here, the way an animation event reaches them, so a
        // renamed method would fail this test too.
        menu.callOperation("ShowSetting");
        menu.callOperation("CheckOnboardingStatus");
        EXPECT_TRUE(looping("vingette"));
        EXPECT_TRUE(settingButton.activeFlag());
        EXPECT_EQ(engine->time().timeScale(), c.timeScaleAfterAnimation);
    }
}

TEST_F(Menus, StartBgmStopsTheTitleMusic) {
    gameManager();
    AudioManager& audio = soundTable();
    StartMenu& menu = startMenu(nullptr);
    // The title must really be playing first, or finding it silent afterwards would prove nothing.
    audio.Play("title", true);
    menu.StartBGM();
    EXPECT_FALSE(playing("title"));
    EXPECT_TRUE(looping("vingette"));
}

TEST_F(Menus, ReturningToTheMenuLaterInTheRunLeavesTimeRunning) {
    GameManager& gm = gameManager();
    // Stands for a run in which the menu has already frozen time once. The menu then hides its own
    // object, leaves the scale at 1 and shows the button at once, without its animation.
    gm.neverDone = false;
    SceneObject& settingButton = engine->createObject("SettingButton");
    StartMenu& menu = startMenu(&settingButton);
    frames(1);
    EXPECT_FALSE(menu.object().activeFlag());
    EXPECT_EQ(engine->time().timeScale(), 1);
    EXPECT_TRUE(settingButton.activeFlag());
}

TEST_F(Menus, PlayGoesToTheNextSceneOfTheBuildOrderAndQuitQuits) {
    // The next scene is counted from the current one, so the real MainMenu has to be loaded for
    // PlayGame to land in Loading.
    ASSERT_TRUE(engine->loadSceneNow("MainMenu"));
    MainMenu& menu = engine->createObject("Menu").addComponent<MainMenu>();
    menu.PlayGame();
    frames(1);
    EXPECT_EQ(engine->sceneName(), "Loading");

    // The first menu belonged to the scene that was just left, so quitting needs a new one.
    MainMenu& again = engine->createObject("Menu").addComponent<MainMenu>();
    LogCapture log;
    again.QuitGame();
    EXPECT_TRUE(log.contains(LogLevel::Info, "QUIT!"));
    EXPECT_TRUE(engine->system<Device>()->quitRequested());
}

TEST_F(Menus, LoadingScreenShowsTheProgressPlusATenthUntilTheMapIsIn) {
    ASSERT_TRUE(engine->loadSceneNow("Loading"));
    SceneObject& bar = engine->createObject("Bar");
    UIImage& fill = bar.addComponent<UIImage>();
    // Starting from an empty bar makes sure that the 0.1 seen later was written by the loading
    // screen.
    fill.filled = 0;
    engine->createObject("LoadScreen").addComponent<LoadScreen>().progressBar = &fill;
    std::vector<float> shown;
    // Five frames are the limit for a load that never ends. The name is checked again after the
    // frame because the bar belongs to Loading and must not be read once that scene has gone.
    for (int i = 0; i < 5 && engine->sceneName() == "Loading"; ++i) {
        frames(1);
        if (engine->sceneName() == "Loading") shown.push_back(fill.filled);
    }
    EXPECT_EQ(engine->sceneName(), "Vignette");
    ASSERT_GE(shown.size(), 1u);
    EXPECT_FLOAT_EQ(shown.front(), 0.1f);  // nothing loaded yet
    // Progress of 1 plus the tenth would be 1.1, so the bar has to be held at full; the small
    // margin is for rounding.
    for (float f : shown)
        EXPECT_LE(f, 1.0f + 1e-6f);
}

TEST_F(Menus, LoadingScreenWithoutAMapReportsItAndStays) {
    // The folder is changed before newRun so that the new run already starts with the content that
    // lacks the map.
    Paths::setContentFolder(std::string(NL_TEST_DATA) + "/game/nomap");
    newRun();
    engine->createObject("LoadScreen").addComponent<LoadScreen>();
    LogCapture log;
    frames(3);
    EXPECT_TRUE(log.contains(LogLevel::Error, "\"Vignette\"")) << log.text();
    EXPECT_EQ(engine->sceneName(), "Stage");
}

TEST_F(Menus, TheVolumeSliderSetsTheMixerInDecibels) {
    SceneObject& settings = engine->createObject("Settings");
    SettingsMenu& menu = settings.addComponent<SettingsMenu>();
    SceneObject& track = engine->createObject("Volume", &settings);
    track.addComponent<UIImage>();
    track.addComponent<UIPointerHandler>();
    VolumeSlider& slider = track.addComponent<VolumeSlider>();
    slider.minValue = -40;
    slider.maxValue = 0;
    // The listener is given as object, component and method name. The slider's own value is what
    // arrives: SetValue(-25) puts the mixer at -25, not at the 0 written here.
    slider.onValueChanged.push_back({&settings, "SettingsMenu", "SetVolume", 0.0f});
    AudioMixer& mixer = engine->system<AudioSystem>()->mixer();
    // Set before the first frame, when the slider takes its value from the mixer.
    mixer.setFloat("Volume", -10);
    frames(1);
    EXPECT_FLOAT_EQ(slider.value, -10) << "the slider starts at the mixer's level";

    slider.SetValue(-25);
    EXPECT_FLOAT_EQ(mixer.volumeDecibels(), -25);
    slider.SetValue(-90);
    EXPECT_FLOAT_EQ(mixer.volumeDecibels(), -40) << "held to the slider's range";
    // A direct call reaches the mixer without going through the slider.
    menu.SetVolume(-6);
    EXPECT_FLOAT_EQ(mixer.volumeDecibels(), -6);
}

TEST_F(Menus, TheVolumeSliderFollowsAFingerDraggedAlongItsTrack) {
    SceneObject& root = engine->createObject("Canvas");
    root.addComponent<Canvas>().designSize = {1280, 720};
    SceneObject& track = engine->createObject("Volume", &root);
    UILayout& r = track.addComponent<UILayout>();
    r.size = {400, 40};
    track.addComponent<UIImage>();
    track.addComponent<UIPointerHandler>();
    VolumeSlider& slider = track.addComponent<VolumeSlider>();
    slider.minValue = -40;
    slider.maxValue = 0;
    SceneObject& fill = engine->createObject("Fill", &track);
    slider.fill = &fill.addComponent<UIImage>();
    frames(1);
    // The rectangle is asked for after a frame has run, and the touches are placed relative to it,
    // so they hold for any screen size.
    UIRect on;
    ASSERT_TRUE(engine->system<UISystem>()->screenRect(track, on));
    Input& input = *engine->system<Input>();
    float y = on.y + on.height / 2;

    // A quarter of the way along a range of 40 is -40 + 0.25 * 40 = -30, and the fill shows the
    // same quarter.
    input.beginTouch(3, {on.x + on.width * 0.25f, y});
    frames(1);
    EXPECT_NEAR(slider.value, -30, 0.1f);
    EXPECT_NEAR(slider.fill->filled, 0.25f, 0.01f);
    input.moveTouch(3, {on.x + on.width * 0.75f, y});
    frames(1);
    EXPECT_NEAR(slider.value, -10, 0.1f);
    // The finger has left the track but still holds the slider. Twice the width would give -40 + 2
    // * 40 = 40, which is held to the maximum, 0.
    input.moveTouch(3, {on.x + on.width * 2, y});
    frames(1);
    EXPECT_FLOAT_EQ(slider.value, 0) << "past the end of the track is its end";
    input.endTouch(3, {on.x + on.width * 2, y});
    // The first finger is let go and its end handled before another one comes down, so the old
    // drag cannot move the slider.
    frames(2);
    input.beginTouch(4, {on.x - 100, on.y - 200});  // off the track: the slider is not touched
    frames(1);
    EXPECT_FLOAT_EQ(slider.value, 0);
}

TEST_F(Menus, TheEndingPlaysTheTitleMusicOnce) {
    gameManager();
    soundTable();
    engine->createObject("Ending").addComponent<EndingSceneLevelManager>();
    frames(1);
    // Comparing the whole list catches a second play of the title as well as any other sound.
    EXPECT_EQ(played(), std::vector<std::string>{"title"});
    EXPECT_TRUE(playing("title"));
    EXPECT_FALSE(looping("title"));
}

}  // namespace
}  // namespace nl::test
