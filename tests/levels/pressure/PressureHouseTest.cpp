#include "core/SaveGameData.h"
#include "levels/pressure/BalanceLevel.h"
#include "map/VignetteHouse.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/UIButton.h"

namespace nl::test {
namespace {

// The pressure house played from the dream map, the way a player comes back to it with its first
// two dreams cleared: into the bedroom, into the third dream through its jar, the balance waves
// won, and out of the happy room's window back to the map.
class PressureHouse : public BalanceLevel {
protected:
    std::string firstScene() const override { return "Vignette"; }

    // A player who has cleared the tutorial and the house's first two dreams.
    void saveProgress(int miniLevel) {
        gm().GetVignetteData("House2_Pressure")->miniLevel = miniLevel;
        gm().TutorialCompletedWrapper.completed = true;
        ASSERT_TRUE(SaveGameData::SaveVignetteData(gm().VignetteWrapper));
        ASSERT_TRUE(SaveGameData::SaveVignetteTutorialCompleted(gm().TutorialCompletedWrapper));
        newRun();
    }
    bool flyTo(Vec2 target, float reach = 0.35f, float seconds = 20) {
        Autopilot pilot(*engine);
        bool arrived = runUntil([&] { return pilot.steer(target, reach); }, seconds);
        pilot.lieFlat();
        return arrived;
    }
    bool inScene(const char* name) const { return engine->sceneName() == name; }
    void click(const std::string& path) {
        GameObject* o = engine->find(path);
        ASSERT_NE(o, nullptr) << path;
        o->getComponent<UIButton>()->click();
    }
    VignetteHouse& house(const char* name) const {
        return *engine->find(name)->getComponent<VignetteHouse>();
    }
    bool waitForTheSpawn() {
        return runUntil([] { return Player::ins && Player::ins->playerRb->simulated(); }, 5);
    }
};

TEST_F(PressureHouse, TheThirdDreamWonCompletesTheHouseAndOpensTheNext) {
    saveProgress(2);
    frame();
    ASSERT_TRUE(inScene("Vignette"));
    EXPECT_EQ(house("House2_Pressure").GetState(), 1);
    EXPECT_EQ(house("House1_GoodBad").GetState(), 0);

    // Into the pressure house: its bedroom, still unhappy, offers the third dream's jar.
    ASSERT_TRUE(waitForTheSpawn());
    for (Vec2 waypoint : {Vec2{16, -0.5f}, Vec2{16, -3.5f}})
        ASSERT_TRUE(flyTo(waypoint, 0.6f)) << waypoint.x << ", " << waypoint.y;
    flyTo(at("House2_Pressure/Door"), 0.2f, 2);
    ASSERT_TRUE(runUntil([&] { return inScene("0_BedRoom"); }, 4));
    frame();
    EXPECT_TRUE(shown("UnhappyDreamer"));
    EXPECT_FALSE(shown("OpenWindow"));
    EXPECT_TRUE(shown("LevelSelect/Jar3"));
    click("BedroomCanvas/StarButton");
    ASSERT_TRUE(waitForTheSpawn());
    Vec2 jar = at("LevelSelect/Jar3") + Vec2{0, 0.65f};
    ASSERT_TRUE(flyTo(jar + Vec2{0, 2.2f}, 0.4f));
    flyTo(jar, 0.15f, 4);
    ASSERT_TRUE(runUntil([&] { return inScene("P3_Balance"); }, 2));
    frame();
    EXPECT_FALSE(looping("pressurebedbg")) << "the bedroom's loops stop with it";

    // The balance dream, won.
    enterTheLevel();
    ASSERT_TRUE(balanceUntil([&] { return manager().WinOnce; }, 120));
    ASSERT_TRUE(runUntil([&] { return gm().NextLvl->activeSelf(); }, 5));
    EXPECT_EQ(gm().GetVignetteData("House2_Pressure")->miniLevel, 3);
    click("GameManager/NextLvlCanvas/Panel/Buttons/Next");
    ASSERT_TRUE(runUntil([&] { return inScene("0_BedRoom"); }, 2));
    frame();
    EXPECT_FALSE(looping("balancebg"));
    EXPECT_FALSE(looping("cycle"));

    // The happy room: its window leads back to the map.
    EXPECT_TRUE(shown("HappyDreamer"));
    EXPECT_FALSE(shown("UnhappyDreamer"));
    EXPECT_TRUE(shown("OpenWindow"));
    EXPECT_TRUE(looping("pressurebedbg"));
    click("BedroomCanvas/StarButton");
    ASSERT_TRUE(waitForTheSpawn());
    EXPECT_EQ(playerAt(), at("HappySpawnPoint"));
    Vec2 window = at("OpenWindow");
    ASSERT_TRUE(flyTo(window - Vec2{2, 0}, 0.4f));
    flyTo(window, 0.2f, 3);
    ASSERT_TRUE(runUntil([&] { return inScene("Vignette"); }, 2));
    frame();
    frame();
    EXPECT_EQ(gm().GetVignetteHouseLockState("House2_Pressure"), 2);
    EXPECT_EQ(gm().GetVignetteHouseLockState("House1_GoodBad"), 1);
    EXPECT_TRUE(house("House2_Pressure").completedFX->activeSelf()) << "shown completed";
    EXPECT_FALSE(house("House1_GoodBad").srLock->enabled()) << "the next house is open";

    // And the progress is in the save file for the next run.
    newRun();
    EXPECT_EQ(gm().GetVignetteData("House2_Pressure")->miniLevel, 3);
}

}  // namespace
}  // namespace nl::test
