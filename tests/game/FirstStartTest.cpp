#include "core/SaveGameData.h"
#include "game/WholeGame.h"
#include "levels/prototypes/Onboarding_LevelManager.h"

namespace nl::test {
namespace {

// The tilt onboarding stands between the menu and the map until it has been won once: a player
// who quits in the lesson meets it again, one who won it and left the map before growing the seeds
// does not. The lesson keeps its own file; the map's tutorial flag stays the map's.
TEST_F(WholeGame, TheOnboardingLeadsToTheMapUntilItHasBeenWonOnce) {
    LogCapture log;
    Onboarding_LevelManager::explained = false;

    // Quit in the lesson, before winning it: the next start plays it again.
    frame();
    runUntil([] { return false; }, 5);
    click("Menu/Play");
    frame();
    ASSERT_TRUE(inScene("TiltOnboarding"));
    frames(30);
    newRun();
    Onboarding_LevelManager::explained = false;
    frame();
    runUntil([] { return false; }, 5);
    click("Menu/Play");
    frame();
    ASSERT_TRUE(inScene("TiltOnboarding")) << "not won yet";

    newRun();
    Onboarding_LevelManager::explained = false;
    startAndPlay(0);  // through the onboarding, won with the shield
    EXPECT_TRUE(inScene("Vignette"));
    EXPECT_EQ(gm().gameState, GameManager::GameState::RUNNING);
    EXPECT_TRUE(SaveGameData::LoadOnboardingCompletedData().completed);
    EXPECT_FALSE(SaveGameData::LoadVignetteTutorialCompletedData().completed) << "the map's own";

    // Quit on the map, before the seeds: the next start goes straight to the loading screen, and
    // the start menu lets time run.
    newRun();
    startAndPlay(1);
    EXPECT_TRUE(inScene("Vignette"));
    EXPECT_FALSE(gm().TutorialCompletedWrapper.completed) << "the seeds are still to grow";
    EXPECT_EQ(log.count(LogLevel::Warning) + log.count(LogLevel::Error), 0) << log.text();
}

// A save from before the lesson had its own file: the map's tutorial done means the lesson was
// played, so it is not asked for again.
TEST_F(WholeGame, AnEarlierSaveWithTheTutorialDoneGoesStraightToTheMap) {
    ASSERT_TRUE(SaveGameData::SaveVignetteTutorialCompleted({true}));
    newRun();
    startAndPlay(1);
    EXPECT_TRUE(inScene("Vignette"));
}

}  // namespace
}  // namespace nl::test
