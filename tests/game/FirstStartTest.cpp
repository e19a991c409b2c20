#include "core/SaveGameData.h"
#include "game/WholeGame.h"
#include "levels/prototypes/Onboarding_LevelManager.h"

namespace nl::test {
namespace {

// The tilt onboarding stands between the first start's menu and the map until the tutorial is
// done: a player who left the map before growing the seeds meets it again.
TEST_F(WholeGame, TheOnboardingLeadsAFirstStartToTheMapUntilTheTutorialIsDone) {
    LogCapture log;
    Onboarding_LevelManager::explained = false;
    startAndPlay(0);  // through the onboarding, won with the shield
    EXPECT_TRUE(inScene("Vignette"));
    EXPECT_EQ(gm().gameState, GameManager::GameState::RUNNING);
    EXPECT_EQ(log.count(LogLevel::Warning) + log.count(LogLevel::Error), 0) << log.text();

    // Quit on the map, before the seeds: the next start plays the onboarding again.
    newRun();
    frame();
    runUntil([] { return false; }, 5);
    EXPECT_EQ(engine->time().timeScale(), 0) << "the start menu waits for the onboarding";
    click("Menu/Play");
    frame();
    EXPECT_TRUE(inScene("TiltOnboarding"));

    // With the tutorial done, play goes straight to the loading screen.
    ASSERT_TRUE(SaveGameData::SaveVignetteTutorialCompleted({true}));
    newRun();
    startAndPlay(1);
    EXPECT_TRUE(inScene("Vignette"));
}

}  // namespace
}  // namespace nl::test
