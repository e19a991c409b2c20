#include <cstdint>
#include <string>
#include <vector>

#include "autoplay/FreshStart.h"
#include "autoplay/GamePilot.h"
#include "game/WholeGame.h"
#include "levels/pressure/PressureLevelManager.h"
#include "levels/pressure/UnderwaterLevelManager.h"
#include "platform/input/Input.h"

namespace nl::test {
namespace {

// The autoplay pilot plays the real game from its first scene with nothing saved, through the
// same input a phone gives (tilt readings and taps), and nothing else helps it along.
class Autoplay : public WholeGame {
protected:
    void SetUp() override {
        FreshStart::forgetLevelProgress();
        WholeGame::SetUp();
    }
    void TearDown() override {
        WholeGame::TearDown();
        FreshStart::forgetLevelProgress();
    }
    // Runs piloted frames until the scene is `scene`; false if it was not reached in time.
    bool playUntilScene(const std::string& scene, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (engine->sceneName() == scene) return true;
            pilot.beforeFrame(*engine->system<Input>());
            frame();
        }
        return engine->sceneName() == scene;
    }
    void noteScenes() {
        engine->sceneLoaded.add([this](const std::string& name, int) { scenes.push_back(name); });
    }

    GamePilot pilot;
    std::vector<std::string> scenes;
};

TEST_F(Autoplay, FromTheMainMenuThroughTheMapTutorialAndTheBedroomToTheWonPressureWaves) {
    LogCapture log;
    noteScenes();
    EXPECT_EQ(engine->sceneName(), "MainMenu");
    ASSERT_TRUE(playUntilScene("0_BedRoom", 150)) << ::testing::PrintToString(scenes);
    EXPECT_EQ(scenes, (std::vector<std::string>{"TiltOnboarding", "LoadingScreen", "Vignette",
                                                "0_BedRoom"}));
    EXPECT_TRUE(gm().TutorialCompletedWrapper.completed) << "every seed grown";
    EXPECT_TRUE(saved("TutorialCompleted.fun"));
    EXPECT_EQ(gm().GetVignetteHouseLockState("House2_Pressure"), 1);
    EXPECT_EQ(gm().GetVignetteHouseLockState("House1_GoodBad"), 0);
    EXPECT_EQ(log.count(LogLevel::Warning) + log.count(LogLevel::Error), 0) << log.text();

    // In the bedroom the star brings the player in and the dream bubble leads into the house.
    ASSERT_TRUE(runUntil(
        [&] {
            pilot.beforeFrame(*engine->system<Input>());
            return gm().sceneToLoad == "P1_PressureWaves";
        },
        20));
    EXPECT_EQ(gm().gameState, GameManager::GameState::WIN);

    // The pressure waves: the shield, then every book, until the level is won.
    ASSERT_TRUE(playUntilScene("P1_PressureWaves", 5));
    ASSERT_TRUE(runUntil(
        [&] {
            pilot.beforeFrame(*engine->system<Input>());
            return gm().sceneToLoad == "P2_Underwater";
        },
        300))
        << "wave " << PressureLevelManager::CheckPoint + 1;
    EXPECT_EQ(gm().GetVignetteData("House2_Pressure")->miniLevel, 1);
}

// The underwater room opened on its own: the swimming star on the right crosses the floor route
// at the height a carried balloon floats, and the balloons carried from the right were lost to it
// again and again on these seeds.
class UnderwaterOnItsOwn : public Autoplay {
protected:
    std::string firstScene() const override { return "P2_Underwater"; }
};

TEST_F(UnderwaterOnItsOwn, CarriesEveryBalloonPastTheSwimmingStar) {
    for (int seed : {1, 10, 13}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        newRun();
        engine->random().reseed(static_cast<std::uint64_t>(seed));
        ASSERT_TRUE(engine->loadSceneNow("P2_Underwater"));
        GamePilot seedPilot;
        int lost = 0;
        bool carrying = false;
        int given = 0;
        bool won = runUntil(
            [&] {
                seedPilot.beforeFrame(*engine->system<Input>());
                UnderwaterLevelManager* water = UnderwaterLevelManager::instance.get();
                if (!water) return false;
                if (carrying && !water->balloonOnPlayer && water->balloonsOnDreamer == given)
                    ++lost;
                carrying = water->balloonOnPlayer;
                given = water->balloonsOnDreamer;
                return water->balloonsOnDreamer == water->balloonsToWin;
            },
            200);
        UnderwaterLevelManager* water = UnderwaterLevelManager::instance.get();
        ASSERT_NE(water, nullptr);
        EXPECT_TRUE(won) << water->balloonsOnDreamer << " of " << water->balloonsToWin
                         << " balloons on the child";
        EXPECT_EQ(lost, 0) << "balloons burst on the way";
    }
}

}  // namespace
}  // namespace nl::test
