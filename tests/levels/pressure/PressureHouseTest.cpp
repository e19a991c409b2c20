/*
 * Plays the whole pressure house from the dream map and back, with each dream won by its own
 * autopilot. Progress is first written to the save and loaded by a new run, then the helpers lead
 * through the door, the bedroom, the dreams and the happy room's window. They depend on one
 * another's end state: each starts in the scene where the one before it stopped. Along the way the
 * tests check the saved progress, the house states, the glides between levels and the music.
 */
#include <algorithm>
#include <cmath>

#include "camera/LevelTransitionManager.h"
#include "core/SaveGameData.h"
#include "levels/pressure/BalanceLevel.h"
#include "levels/pressure/FreshBalanceWave.h"
#include "levels/pressure/UnderwaterCarrier.h"
#include "levels/pressure/UnderwaterLevelManager.h"
#include "levels/pressure/WavesFixture.h"
#include "map/VignetteHouse.h"
#include "platform/render/SpriteRenderer.h"

namespace nl::test {
namespace {

// The pressure house played from the dream map as a player plays it: into the bedroom, through
// its dreams, each won by an autopilot that tilts the phone, and out of the happy room's window
// back to the map.
class PressureHouse : public WavesTest {
protected:
    std::string firstScene() const override { return "Vignette"; }
    // A player who has done the map's tutorial and cleared the house's first `miniLevel` dreams.
    void saveProgress(int miniLevel) {
        gm().GetVignetteData("House2_Pressure")->miniLevel = miniLevel;
        gm().TutorialCompletedWrapper.completed = true;
        ASSERT_TRUE(SaveGameData::SaveVignetteData(gm().VignetteWrapper));
        ASSERT_TRUE(SaveGameData::SaveVignetteTutorialCompleted(gm().TutorialCompletedWrapper));
        // The new run has to come after both saves, since it is meant to start from the saved
        // progress. It also replaces the running game, so references taken before it must not be
        // used afterwards.
        newRun();
        frame();
    }
    bool shown(const std::string& path) const { return engine->find(path) != nullptr; }
    VignetteHouse& house(const char* name) const {
        return *engine->find(name)->getComponent<VignetteHouse>();
    }
    bool waitForTheSpawn() {
        // The player may exist before its body is simulated, and only then can it be flown, so
        // both are waited for.
        return runUntil([] { return Player::ins && Player::ins->playerRb->simulated(); }, 5);
    }
    bool won() const { return gm().gameState == GameManager::GameState::WIN; }
    void goOn(const char* next) {
        click("GameManager/NextLvlCanvas/Panel/Buttons/Next");
        ASSERT_TRUE(runUntil([&] { return inScene(next); }, 2)) << next;
        frame();
    }
    bool gliding() const {
        LevelTransitionManager* glide = LevelTransitionManager::Instance();
        return glide && glide->Transitioning();
    }

    // From the map's spawn in through the pressure house's door.
    void intoThePressureHouse() {
        ASSERT_TRUE(inScene("Vignette"));
        ASSERT_TRUE(waitForTheSpawn());
        for (Vec2 waypoint : {Vec2{16, -0.5f}, Vec2{16, -3.5f}})
            ASSERT_TRUE(flyTo(waypoint, 0.6f)) << waypoint.x << ", " << waypoint.y;
        // The result is not checked, because the door may change the scene before the player is
        // within 0.2 of the point. The arrival in the bedroom on the next line is what counts.
        flyTo(at("House2_Pressure/Door"), 0.2f, 2);
        ASSERT_TRUE(runUntil([&] { return inScene("0_BedRoom"); }, 4));
        frame();
        click("BedroomCanvas/StarButton");
        ASSERT_TRUE(waitForTheSpawn());
    }
    // The balance waves, from the touch of the dreamer to the level's end.
    void winTheBalance() {
        ASSERT_TRUE(waitForTheSpawn());
        PilotHand fly(*engine);
        Vec2 zone = at("Dreamer/TouchZone");
        auto& touch = *engine->findComponent<TransitToPlaneControl>();
        ASSERT_TRUE(runUntil(
            [&] {
                // Steering sits inside the condition so that the tilt is corrected at each check.
                // The condition itself is only the touch of the zone.
                fly.steer(zone, 0.1f);
                return touch.entered;
            },
            20));
        // The flying hand has to let go before the plank pilot takes over, as both steer by the
        // same tilt.
        fly.lieFlat();
        PlankPilot pilot(*engine);
        ASSERT_TRUE(runUntil(
            [&] {
                pilot.steer();
                return HealthyCycleLevelManager::Instance()->WinOnce;
            },
            120))
            << "wave " << HealthyCycleLevelManager::waveIndex + 1;
        // WinOnce comes before the WIN state, so the phone is laid level while the level finishes
        // and the win is waited for separately.
        pilot.tilt(0);
        ASSERT_TRUE(runUntil([&] { return won(); }, 5));
    }

    UnderwaterLevelManager& water() const { return *UnderwaterLevelManager::instance; }

    // Out of the happy room's window; the map shows the house completed and the next one open.
    void outOfTheHappyRoom() {
        ASSERT_TRUE(inScene("0_BedRoom"));
        EXPECT_FALSE(looping("balancebg"));
        EXPECT_FALSE(looping("cycle"));
        EXPECT_TRUE(shown("HappyDreamer"));
        EXPECT_FALSE(shown("UnhappyDreamer"));
        EXPECT_TRUE(shown("OpenWindow"));
        EXPECT_TRUE(looping("pressurebedbg"));
        click("BedroomCanvas/StarButton");
        ASSERT_TRUE(waitForTheSpawn());
        EXPECT_EQ(Player::ins->transform().position().xy(), at("HappySpawnPoint"));
        Vec2 window = at("OpenWindow");
        // Stops two units left of the window first, so that the last stretch goes straight across
        // into it.
        ASSERT_TRUE(flyTo(window - Vec2{2, 0}, 0.4f));
        flyTo(window, 0.2f, 3);
        ASSERT_TRUE(runUntil([&] { return inScene("Vignette"); }, 2));
        frames(2);
        // A state of 2 is a cleared house and 1 an open one. Clearing this house is what moves the
        // next one on; in the first test it began at 0.
        EXPECT_EQ(gm().GetVignetteHouseLockState("House2_Pressure"), 2);
        EXPECT_EQ(gm().GetVignetteHouseLockState("House1_GoodBad"), 1);
        EXPECT_TRUE(house("House2_Pressure").completedFX->activeFlag()) << "shown completed";
        EXPECT_FALSE(house("House1_GoodBad").srLock->enabled()) << "the next house is open";
        // Without a new run the check below would only read the value still in memory, not the
        // saved one.
        newRun();
        EXPECT_EQ(gm().GetVignetteData("House2_Pressure")->miniLevel, 3)
            << "saved for the next run";
    }

private:
    // Both tests play the balance waves, which move the static wave index on, and this fixture
    // does not derive from the balance level's own.
    FreshBalanceWave wave_;
};

// The number of cleared dreams goes from 0 to 3, one for each win, and is read before going on, so
// it has to change at the win and not when the next scene loads. The win in the bedroom's dream
// door only leads to the first dream.
TEST_F(PressureHouse, FromTheMapThroughItsThreeDreamsWithTheirGlidesAndBackToTheMap) {
    saveProgress(0);
    EXPECT_EQ(house("House2_Pressure").GetState(), 1);
    EXPECT_EQ(house("House1_GoodBad").GetState(), 0);
    intoThePressureHouse();
    flyTo(at("UnhappyDreamer/DreamDoor"), 0.2f, 8);
    ASSERT_TRUE(runUntil([&] { return won(); }, 3));
    goOn("P1_PressureWaves");

    EXPECT_TRUE(gliding()) << "the glide from the bedroom";
    flyIntoTheShield();
    BookHunter hunter(*engine);
    ASSERT_TRUE(runUntil(
        [&] {
            hunter.hunt();
            return won();
        },
        240));
    // Lets go of the controls before the next level, where another pilot takes them.
    hunter.rest();
    EXPECT_EQ(gm().GetVignetteData("House2_Pressure")->miniLevel, 1);
    goOn("P2_Underwater");

    EXPECT_TRUE(gliding()) << "the glide from the waves";
    // The carrier may start only after the opening, when LevelStart has gone back to false.
    ASSERT_TRUE(runUntil([&] { return !water().LevelStart; }, 6)) << "the child sinks";
    UnderwaterCarrier carrier(*engine);
    ASSERT_TRUE(runUntil(
        [&] {
            carrier.carry();
            return water().balloonsOnDreamer == 3;
        },
        180));
    carrier.rest();
    ASSERT_TRUE(runUntil([&] { return won(); }, 4));
    EXPECT_EQ(gm().GetVignetteData("House2_Pressure")->miniLevel, 2);
    goOn("P3_Balance");

    EXPECT_TRUE(gliding()) << "the glide from the balloons";
    EXPECT_FALSE(playing("Underwater")) << "the balloons' music stops on leaving";
    frame();  // a scene's music starts in its second frame, after its first picture
    EXPECT_TRUE(looping("balancebg"));
    winTheBalance();
    EXPECT_EQ(gm().sceneToLoad, "0_BedRoom");
    EXPECT_EQ(gm().GetVignetteData("House2_Pressure")->miniLevel, 3);
    goOn("0_BedRoom");
    outOfTheHappyRoom();
}

// With two of three dreams cleared the house still counts as unfinished, so the sad dreamer is
// shown and the window is missing. Winning the third from its jar has to end in the same happy
// room as playing all three in a row.
TEST_F(PressureHouse, ComingBackWithTwoDreamsClearedTheThirdIsPlayedFromItsJar) {
    saveProgress(2);
    intoThePressureHouse();
    EXPECT_TRUE(shown("UnhappyDreamer")) << "two of three is not yet completed";
    EXPECT_FALSE(shown("OpenWindow"));
    Vec2 jar = at("LevelSelect/Jar3") + Vec2{0, 0.65f};
    // Comes in from above: first to 2.85 over the jar's own position, then down to 0.65 over it.
    ASSERT_TRUE(flyTo(jar + Vec2{0, 2.2f}, 0.4f));
    flyTo(jar, 0.15f, 4);
    ASSERT_TRUE(runUntil([&] { return inScene("P3_Balance"); }, 2));
    frame();
    EXPECT_FALSE(gliding()) << "a level chosen from its jar opens without the glide";
    EXPECT_FALSE(looping("pressurebedbg")) << "the bedroom's loops stop with it";
    winTheBalance();
    goOn("0_BedRoom");
    outOfTheHappyRoom();
}

}  // namespace
}  // namespace nl::test
