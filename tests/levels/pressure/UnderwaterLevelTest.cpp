/*
 * Plays the underwater level from start to finish, arriving through the bedroom and the pressure
 * waves instead of opening its scene directly. A BookHunter wins the waves, then an
 * UnderwaterCarrier tilts the phone frame by frame until three balloons are on the dreamer. Both
 * steer through the same engine input, so each is laid flat when its stage ends. The checks then
 * compare what the manager counts, what was heard and how the win leads on.
 */
#include <algorithm>
#include <cmath>
#include <iostream>

#include "camera/LevelTransitionManager.h"
#include "levels/pressure/UnderwaterCarrier.h"
#include "levels/pressure/UnderwaterLevelManager.h"
#include "levels/pressure/Underwater_BalloonHappy.h"
#include "levels/pressure/Underwater_GoldStar.h"
#include "levels/pressure/WavesFixture.h"
#include "platform/physics/HingeJoint.h"

namespace nl::test {
namespace {

// The underwater balloons reached as a player reaches them: from the pressure bedroom through
// the pressure waves, each won by an autopilot that tilts the phone.
class UnderwaterLevel : public WavesTest {
protected:
    std::string firstScene() const override { return "0_BedRoom"; }

    void winTheWavesAndGoOn() {
        enterFromTheBedroom();
        flyIntoTheShield();
        BookHunter hunter(*engine);
        ASSERT_TRUE(runUntil(
            [&] {
                // The predicate also does the driving: each check hunts for one frame. The result
                // of hunt() is ignored because having no book out does not yet mean the level is
                // won.
                hunter.hunt();
                return GameManager::ins->gameState == GameManager::GameState::WIN;
            },
            240));
        hunter.rest();
        click("GameManager/NextLvlCanvas/Panel/Buttons/Next");
        ASSERT_TRUE(runUntil([&] { return inScene("P2_Underwater"); }, 1));
        frame();
        frame();  // a scene's music starts in its second frame, after its first picture
    }
    UnderwaterLevelManager& water() const { return *UnderwaterLevelManager::instance; }
};

TEST_F(UnderwaterLevel, TheAutopilotCarriesThreeBalloonsRoundTheStarsToTheChild) {
    winTheWavesAndGoOn();
    EXPECT_TRUE(looping("Underwater"));
    EXPECT_FALSE(playing("bookbg")) << "the waves' music stops on leaving";
    ASSERT_TRUE(LevelTransitionManager::Instance());
    EXPECT_TRUE(LevelTransitionManager::Instance()->Transitioning()) << "the glide from the waves";
    ASSERT_TRUE(runUntil([&] { return !water().LevelStart; }, 6)) << "the child sinks";
    EXPECT_EQ(water().dreamer->transform().position().y, -40);
    // Drops the sounds of the waves and the sinking, so the counts below cover the carrying alone.
    recorder->clearRequests();

    UnderwaterCarrier carrier(*engine);
    std::vector<int> counts;
    ASSERT_TRUE(runUntil(
        [&] {
            // Notes the count only when it changes, so three single gifts leave 0, 1, 2, 3, while
            // a lost or doubled one breaks the list. The push comes before the return, which is
            // how the final 3 gets in.
            if (counts.empty() || counts.back() != water().balloonsOnDreamer)
                counts.push_back(water().balloonsOnDreamer);
            carrier.carry();
            return water().balloonsOnDreamer == 3;
        },
        180))
        << water().balloonsOnDreamer << " balloons on the child";
    carrier.rest();
    EXPECT_EQ(counts, (std::vector<int>{0, 1, 2, 3}));
    std::vector<std::string> sounds = played();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "underwaterwin"), sounds.end());
    // A lower bound, since each burst balloon costs another grab: 3 + 3 without a burst, 7 with
    // one.
    EXPECT_GE(std::count(sounds.begin(), sounds.end(), "getballoon"), 6)
        << "three grabs, three gifts";
    float y = water().dreamer->transform().position().y;
    ASSERT_TRUE(
        runUntil([&] { return GameManager::ins->gameState == GameManager::GameState::WIN; }, 4));
    EXPECT_GT(water().dreamer->transform().position().y, y + 8) << "the child floats up";
    EXPECT_EQ(GameManager::ins->sceneToLoad, "P3_Balance");
    EXPECT_EQ(GameManager::ins->GetVignetteData("House2_Pressure")->miniLevel, 2);
    // Printed and not checked, because a burst balloon slows the run without failing it.
    std::cout << "[underwater] balloons burst on the way: "
              << std::count(sounds.begin(), sounds.end(), "pop") << "\n";
}

}  // namespace
}  // namespace nl::test
