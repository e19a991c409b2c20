#include "core/SaveGameData.h"
#include "levels/goodbad/CaveFixture.h"
#include "platform/anim/Animator.h"

namespace nl::test {
namespace {

// The autoplay pilot plays the cave as a child would: through each sleeping flower, out to the
// dream fuel beyond it, back through the flower, which wakes, grows and catches its nightmare.
class CaveLevel : public CaveTest {
protected:
    void catchNightmare(int i) {
        SCOPED_TRACE("flower " + std::to_string(i));
        using Leg = CavePlan::Leg;
        ASSERT_TRUE(pilotUntil([&] { return cave.leg() != Leg::ThroughTheFlower; }, 15))
            << "through the flower";
        ASSERT_TRUE(pilotUntil([&] { return cave.leg() != Leg::ToTheFuel; }, 17)) << "to the fuel";
        ASSERT_GE(Player::ins->Dreamfuel(), 1);
        EXPECT_TRUE(pilotUntil([&] { return cave.flower() > i; }, 8))
            << "the flower caught its nightmare";
        steps(2);  // the counter reads the manager's search at the next physics step
    }
};

TEST_F(CaveLevel, TheAutopilotCatchesTheThreeNightmaresAndWinsAtTheDreamer) {
    LogCapture log;
    spawned();
    EXPECT_TRUE(looping("handsbg"));
    EXPECT_FALSE(engine->find("GoodBackground")) << "the good cave is hidden";
    std::vector<std::string> counts{counterText()};
    GoodBadHousePictures::snap(*engine, "cave-start");
    for (int i = 1; i <= 3; ++i) {
        catchNightmare(i);
        if (i == 2) GoodBadHousePictures::snap(*engine, "cave-middle");
        if (HasFatalFailure()) return;
        counts.push_back(counterText());
        EXPECT_EQ(Player::ins->Health(), 1) << "never touched a nightmare";
    }
    EXPECT_EQ(counts, (std::vector<std::string>{"0/3", "1/3", "2/3", "3/3"}));
    EXPECT_TRUE(manager().ClearedEnemies);
    EXPECT_TRUE(engine->find("GoodBackground"));
    EXPECT_TRUE(engine->find("WinFX"));

    // The dreamer, now touchable, wins the level.
    recorder->clearRequests();
    pilotUntil([&] { return gm().gameState == GameManager::GameState::WIN; }, 20);
    ASSERT_TRUE(runUntil([&] { return gm().gameState == GameManager::GameState::WIN; }, 2));
    EXPECT_EQ(gm().sceneToLoad, "3_CandyChase");
    EXPECT_TRUE(gm().NextLvl->activeFlag());
    EXPECT_EQ(gm().GetVignetteData("House1_GoodBad")->miniLevel, 2) << "two levels won";
    AllVignetteData saved = SaveGameData::LoadVignetteData(gm().HouseNames());
    const VignetteData* house = saved.saved_Dictionary.find("House1_GoodBad");
    ASSERT_NE(house, nullptr);
    EXPECT_EQ(house->miniLevel, 2) << "and saved";
    frames(30);
    EXPECT_EQ(gm().dreamer->DreamerAnimator->currentState(), "Win");
    GoodBadHousePictures::snap(*engine, "cave-end");

    // Going on leaves the cave and its music behind.
    gm().LoadNextLevel(false);
    frame();
    EXPECT_EQ(engine->sceneName(), "3_CandyChase");
    EXPECT_FALSE(playing("handsbg"));
    EXPECT_EQ(log.count(LogLevel::Warning) + log.count(LogLevel::Error), 0) << log.text();
}

TEST_F(CaveLevel, FlyingIntoANightmareLosesAndTheCaveStartsOver) {
    spawned();
    // Without fuel the flower on the way is no help.
    PilotHand pilot(*engine);
    Vec2 nightmare = at("Nightmares/Nightmare2");
    runUntil([&] { return pilot.steer(nightmare, 0.01f) || Player::ins->Health() <= 0; }, 4);
    pilot.lieFlat();
    frame();
    EXPECT_LE(Player::ins->Health(), 0);
    EXPECT_EQ(Player::ins->PlayerAnimator->currentState(), "Death");
    ASSERT_TRUE(runUntil([&] { return gm().DieTimes == 1; }, 3));
    frames(2);
    EXPECT_EQ(engine->sceneName(), "2_HandsCave");
    EXPECT_EQ(counterText(), "0/3");
    EXPECT_EQ(Player::ins->Dreamfuel(), 0);
    EXPECT_EQ(engine->findAllWithTag("Enemy").size(), 3u);
    EXPECT_FALSE(manager().ClearedEnemies);
}

}  // namespace
}  // namespace nl::test
