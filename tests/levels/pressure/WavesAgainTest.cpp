#include <algorithm>

#include "camera/LevelTransitionManager.h"
#include "levels/pressure/WavesFixture.h"

namespace nl::test {
namespace {

// The pressure waves entered from the pressure bedroom (with its glide), then played again: after
// the dreamer is eaten, or from the pause panel, while the player leans on a shelf.
class WavesAgain : public WavesTest {
protected:
    std::string firstScene() const override { return "0_BedRoom"; }

    bool gliding() const {
        LevelTransitionManager* glide = LevelTransitionManager::Instance();
        return glide && glide->Transitioning();
    }
    // Into the level and its shield, then against the left shelf until it grinds.
    void leanOnTheShelf(PilotHand& pilot) {
        enterFromTheBedroom();
        ASSERT_TRUE(gliding()) << "the way in glides out of the bedroom's picture";
        flyIntoTheShield();
        ASSERT_TRUE(runUntil(
            [&] {
                pilot.steer(at("LeftWall") + Vec2{-3, 0}, 0);
                return looping("shelfpush");
            },
            10))
            << "the shelf grinds under the player";
    }
};

TEST_F(WavesAgain, AfterTheDreamerIsEatenTheLevelOpensWhereItStartsWithoutTheShelfsGrinding) {
    PilotHand pilot(*engine);
    ASSERT_NO_FATAL_FAILURE(leanOnTheShelf(pilot));
    PressureLevelManager* first = &manager();
    // The player keeps leaning while the books go for the dreamer.
    ASSERT_TRUE(runUntil(
        [&] {
            if (PressureLevelManager::instance.get() != first) return true;
            pilot.steer(at("LeftWall") + Vec2{-3, 0}, 0);
            return false;
        },
        60))
        << "the dreamer is eaten and the level reloads";
    pilot.lieFlat();
    std::vector<std::string> sounds = played();
    ASSERT_NE(std::find(sounds.begin(), sounds.end(), "dreamerdeath"), sounds.end()) << "eaten";
    ASSERT_TRUE(inScene("P1_PressureWaves"));
    frame();
    EXPECT_FALSE(gliding()) << "the same level again is no arrival";
    EXPECT_FALSE(playing("shelfpush")) << "nobody leans on a shelf now";
    EXPECT_TRUE(looping("bookbg"));
    ASSERT_TRUE(runUntil(playerMayMove, 3)) << "the spawn lets the world go at once";
    EXPECT_NEAR(playerAt().x, 0, 0.5f);
}

TEST_F(WavesAgain, TheRestartOfThePausePanelLeavesTheShelfsGrindingBehind) {
    PilotHand pilot(*engine);
    ASSERT_NO_FATAL_FAILURE(leanOnTheShelf(pilot));
    pilot.lieFlat();
    click("GameManager/TiltSensiCanvas/SettingButton");
    frame();
    click("GameManager/TiltSensiCanvas/PausePanel/Card/Restart");
    frame();
    ASSERT_TRUE(inScene("P1_PressureWaves"));
    frames(2);
    EXPECT_FALSE(playing("shelfpush"));
    EXPECT_TRUE(looping("bookbg"));
}

}  // namespace
}  // namespace nl::test
