#include <cmath>
#include <string>
#include <vector>

#include "core/SaveGameData.h"
#include "core/VolumeSlider.h"
#include "game/WholeGame.h"
#include "platform/audio/AudioSystem.h"
#include "platform/input/Device.h"
#include "platform/input/Input.h"
#include "platform/ui/UISystem.h"

namespace nl::test {
namespace {

constexpr const char* kPanel = "GameManager/TiltSensiCanvas/PausePanel";
constexpr const char* kPanelVolume = "GameManager/TiltSensiCanvas/PausePanel/Card/Settings/Volume";
constexpr const char* kMenuVolume = "Menu/Settings/Volume";

// The main menu and the sound volume as a player meets them: the menu left for the map, the pause
// panel's buttons, and the volume slider pressed and let go by a finger.
class MenuAndVolume : public WholeGame {
protected:
    bool shown(const std::string& path) const {
        SceneObject* o = engine->find(path);
        return o && o->activeInScene();
    }
    float volume() const { return engine->system<AudioSystem>()->mixer().volumeDecibels(); }
    float sliderValue(const std::string& path) const {
        return engine->find(path)->getComponent<VolumeSlider>()->value;
    }
    // A finger goes down on the slider's track at that share of its length, then lets go.
    void setSlider(const std::string& path, float share) {
        SceneObject* track = engine->find(path);
        ASSERT_NE(track, nullptr) << path;
        ASSERT_TRUE(track->activeInScene()) << path;
        UIRect rect;
        ASSERT_TRUE(engine->system<UISystem>()->screenRect(*track, rect)) << path;
        Vec2 at{rect.x + rect.width * share, rect.y + rect.height / 2};
        Input& input = *engine->system<Input>();
        input.beginTouch(5, at);
        frame();
        input.endTouch(5, at);
        frame();
    }
    void pause() {
        click("GameManager/TiltSensiCanvas/SettingButton");
        frame();
        ASSERT_TRUE(shown(kPanel));
    }
};

// Play leads to the map; from there the map's pause panel leads back to the main menu, whose
// buttons and volume work again, and whose music plays again. In the house the panel keeps its
// way home to the map, and every panel has the menu's volume slider.
TEST_F(MenuAndVolume, TheMapsPausePanelLeadsBackToTheMainMenu) {
    writeFinishedProgress();
    newRun();
    LogCapture log;
    startAndPlay(1);

    pause();
    EXPECT_TRUE(shown(std::string(kPanel) + "/Card/MainMenu")) << "the map offers the main menu";
    EXPECT_FALSE(shown(std::string(kPanel) + "/Card/Home")) << "the map is home already";
    EXPECT_TRUE(shown(kPanelVolume));
    click(std::string(kPanel) + "/Card/Resume");
    frame();

    // In a house the panel leads home to the map, and has the volume too.
    ASSERT_NO_FATAL_FAILURE(intoTheFinishedHouse());
    ASSERT_NO_FATAL_FAILURE(theStarBringsThePlayerIn(3));
    pause();
    EXPECT_TRUE(shown(std::string(kPanel) + "/Card/Home"));
    EXPECT_FALSE(shown(std::string(kPanel) + "/Card/MainMenu"));
    EXPECT_TRUE(shown(kPanelVolume));
    click(std::string(kPanel) + "/Card/Home");
    ASSERT_TRUE(runUntil([&] { return inScene("Vignette"); }, 3));
    frames(30);

    pause();
    recorder->clearRequests();
    click(std::string(kPanel) + "/Card/MainMenu");
    ASSERT_TRUE(runUntil([&] { return inScene("MainMenu"); }, 2));
    frames(30);
    EXPECT_EQ(engine->time().timeScale(), 1);
    EXPECT_FALSE(shown(kPanel));
    EXPECT_TRUE(looping("vingette")) << "the menu's music";
    EXPECT_FALSE(playing("title"));
    EXPECT_TRUE(shown(kMenuVolume));
    EXPECT_TRUE(brokenListeners().empty()) << ::testing::PrintToString(brokenListeners());

    click("Menu/Quit");
    EXPECT_TRUE(engine->system<Device>()->quitRequested());
    click("Menu/Play");
    EXPECT_TRUE(runUntil([&] { return inScene("Vignette"); }, 3)) << "and Play leads on again";
    frames(30);
    EXPECT_EQ(log.count(LogLevel::Warning) + log.count(LogLevel::Error), 0) << log.text();
}

// The volume is kept: set on the menu's slider and let go of, it is saved, shown on the pause
// panel's slider, and on the next start it is set before the first sound plays. The pause panel's
// slider keeps it the same way.
TEST_F(MenuAndVolume, TheVolumeSetByTheSliderIsKeptForTheNextStart) {
    ASSERT_TRUE(SaveGameData::SaveVignetteTutorialCompleted({true}));
    newRun();
    LogCapture log;
    runUntil([] { return false; }, 5);  // the start menu's animation
    ASSERT_NO_FATAL_FAILURE(setSlider(kMenuVolume, 0.45f));
    EXPECT_NEAR(volume(), -22, 0.5f) << "45 % of the slider";
    auto saved = SaveGameData::LoadVolumeData();
    ASSERT_TRUE(saved.has_value()) << "saved when the finger lets go";
    EXPECT_NEAR(saved->Volume, volume(), 1e-4f);

    click("Menu/Play");
    ASSERT_TRUE(runUntil([&] { return inScene("Vignette"); }, 3));
    frames(30);
    pause();
    EXPECT_NEAR(sliderValue(kPanelVolume), volume(), 1e-4f) << "one volume, shown on both";
    ASSERT_NO_FATAL_FAILURE(setSlider(kPanelVolume, 0.8f));
    float chosen = volume();
    EXPECT_NEAR(chosen, -8, 0.5f);

    // The next start: the saved level is the mixer's before the menu's music starts.
    newRun();
    float gainAtFirstSound = -1;
    runUntil(
        [&] {
            if (recorder->requests().empty()) return false;
            gainAtFirstSound = recorder->masterGain();
            return true;
        },
        6);
    EXPECT_NEAR(gainAtFirstSound, AudioMixer::decibelsToGain(chosen), 1e-4f);
    runUntil([] { return false; }, 1);
    EXPECT_NEAR(sliderValue(kMenuVolume), chosen, 1e-4f) << "the menu's slider shows it";
    EXPECT_EQ(log.count(LogLevel::Warning) + log.count(LogLevel::Error), 0) << log.text();
}

}  // namespace
}  // namespace nl::test
