#include <string>
#include <vector>

#include "core/SaveGameData.h"
#include "game/WholeGame.h"

namespace nl::test {
namespace {

// The game as a player who has won every level plays it: from the first scene through the
// window of the finished good-and-bad house into the ending, and back to the map.
class EndingRun : public WholeGame {
protected:
    // From the map through the good-and-bad house's door, then to its happy room's open window.
    void intoTheHappyRoomAndOutOfTheWindow() {
        ASSERT_NO_FATAL_FAILURE(intoTheFinishedHouse());
        EXPECT_TRUE(engine->find("HappyDreamer"));
        EXPECT_TRUE(engine->find("OpenWindow"));
        EXPECT_TRUE(brokenListeners().empty()) << ::testing::PrintToString(brokenListeners());
        ASSERT_NO_FATAL_FAILURE(outOfTheWindow());
    }
};

TEST_F(EndingRun, ThroughTheFinishedHousesWindowIntoTheEndingAndBackToTheMap) {
    writeFinishedProgress();
    newRun();
    LogCapture log;
    startAndPlay(1);
    EXPECT_EQ(gm().GetVignetteHouseLockState("House1_GoodBad"), 2);
    EXPECT_TRUE(brokenListeners().empty()) << ::testing::PrintToString(brokenListeners());

    // The open house's door draws the player into the happy room, whose window leads on.
    intoTheHappyRoomAndOutOfTheWindow();
    ASSERT_TRUE(runUntil([&] { return inScene("EndingScene"); }, 3)) << "the window leads on";
    frame();
    frame();
    EXPECT_TRUE(brokenListeners().empty()) << ::testing::PrintToString(brokenListeners());
    EXPECT_TRUE(playing("title"));

    // "Back to the dream map": the button's sound, the credits marked seen and saved, the map.
    recorder->clearRequests();
    click("EndingCanvas/Home");
    EXPECT_EQ(played(), (std::vector<std::string>{"button"}));
    EXPECT_TRUE(gm().CreditsViewedWrapper.viewed);
    EXPECT_TRUE(SaveGameData::LoadEndingCreditsViewedData().viewed);
    ASSERT_TRUE(runUntil([&] { return inScene("Vignette"); }, 2));
    frame();

    // With the credits seen, the same window leads back to the map.
    intoTheHappyRoomAndOutOfTheWindow();
    EXPECT_TRUE(runUntil([&] { return inScene("Vignette"); }, 3)) << "not into the ending again";
    frames(60);
    EXPECT_EQ(log.count(LogLevel::Warning) + log.count(LogLevel::Error), 0) << log.text();
}

}  // namespace
}  // namespace nl::test
