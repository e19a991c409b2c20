#include <algorithm>

#include "camera/CameraPan.h"
#include "camera/FollowPlayer.h"
#include "camera/LevelTransitionManager.h"
#include "core/SaveGameData.h"
#include "levels/goodbad/FreshLaserPieces.h"
#include "levels/goodbad/GoodBadDreamFixture.h"
#include "levels/goodbad/GoodBad_LaserEyeLevelManager.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace nl::test {
namespace {

// The laser level entered as a player enters it: from the good-and-bad bedroom, through the
// dreamer's dream door and the panel's button, gliding out of the bedroom's picture.
class LaserLevelAgain : public GoodBadDreamTest {
protected:
    std::string firstScene() const override { return "0_Bedroom"; }

    int points() const { return GoodBad_LaserEyeLevelManager::Points(); }
    bool dying() const { return Player::ins && Player::ins->Health() <= 0; }
    int won() const { return gm().GetVignetteData("House1_GoodBad")->miniLevel; }

    // The pressure house cleared, as saved; `pieces` already picked up in this run (they outlive
    // the deaths that came before).
    void intoTheLaserLevel(std::vector<int> pieces = {}) {
        gm().GetVignetteData("House2_Pressure")->miniLevel = 3;
        ASSERT_TRUE(SaveGameData::SaveVignetteData(gm().VignetteWrapper));
        newRun();
        GoodBad_LaserEyeLevelManager::collected = std::move(pieces);
        frames(2);
        ASSERT_TRUE(inScene("0_Bedroom"));
        ASSERT_NO_FATAL_FAILURE(theStarBringsThePlayerIn(3));
        ASSERT_NO_FATAL_FAILURE(throughTheDreamDoor());
        frames(30);
        click("GameManager/NextLvlCanvas/Panel/Buttons/Next");
        ASSERT_TRUE(runUntil([&] { return inScene("1_SaveChild"); }, 1));
        frame();
        LevelTransitionManager* glide = LevelTransitionManager::Instance();
        ASSERT_TRUE(glide && glide->Transitioning()) << "the glide out of the bedroom";
    }
    // The introduction and the glide over, the player flies to the sleeping child, whose waking
    // turns the dream bad; returns once the world goes on.
    void wakeTheChild() {
        ASSERT_TRUE(runUntil(playerMayMove, 10)) << "the introduction ends";
        FollowPlayer* child = engine->findComponent<FollowPlayer>();
        ASSERT_NE(child, nullptr);
        PilotHand pilot(*engine);
        ASSERT_TRUE(runUntil(
            [&] {
                pilot.steer(child->transform().position().xy(), 0.1f);
                return child->follow;
            },
            10));
        pilot.lieFlat();
        ASSERT_TRUE(runUntil(playerMayMove, 3)) << "the bad dream is in place";
    }
    // Tilts toward the spot until the player dies; false if it did not.
    bool dieAt(Vec2 spot, float s) {
        PilotHand pilot(*engine);
        bool died = runUntil(
            [&] {
                pilot.steer(spot, 0);
                return dying();
            },
            s);
        pilot.lieFlat();
        return died;
    }
    CameraPan& director() const { return *Camera::main()->object().getComponent<CameraPan>(); }

private:
    FreshLaserPieces pieces_;
};

TEST_F(LaserLevelAgain, AfterADeathTheLevelSkipsItsIntroductionAndThePlayerSteersAtOnce) {
    ASSERT_NO_FATAL_FAILURE(intoTheLaserLevel());
    ASSERT_NO_FATAL_FAILURE(wakeTheChild());
    // Into the nightmare that comes up above the child.
    ASSERT_TRUE(dieAt({-6, 0.5f}, 10));
    ASSERT_TRUE(runUntil([&] { return gm().DieTimes > 0; }, 3)) << "the death reloads the level";
    frame();
    ASSERT_TRUE(inScene("1_SaveChild"));
    EXPECT_NE(director().cameraMode, CameraPan::CameraMode::focusPlayer);
    EXPECT_TRUE(runUntil(playerMayMove, 2)) << "only the spawn, no introduction";
}

TEST_F(LaserLevelAgain, APlayerKilledOnTheWayIntoTheBlackHoleKeepsThePiecesAndWinsNothing) {
    ASSERT_NO_FATAL_FAILURE(intoTheLaserLevel({0, 1, 2}));
    ASSERT_NO_FATAL_FAILURE(wakeTheChild());
    steps(2);
    ASSERT_FALSE(GoodBad_LaserEyeLevelManager::ins->LockActive) << "three pieces open the lock";
    // Beside the black hole, then into it and on into the shadow that waits by it.
    putPlayer(at("BadDreamStuff/BlackHole") + Vec2{-1.2f, 0.3f});
    ASSERT_TRUE(flyTo(at("BadDreamStuff/BlackHole"), 0.2f, 3));
    ASSERT_TRUE(dieAt(at("BadDreamStuff/Shadow"), 1.4f)) << "the shadow";
    ASSERT_TRUE(runUntil([&] { return gm().DieTimes > 0; }, 3)) << "the death reloads the level";
    frame();
    EXPECT_TRUE(inScene("1_SaveChild"));
    EXPECT_EQ(points(), 3) << "the pieces outlive the death";
    EXPECT_EQ(won(), 0) << "a dead player won nothing";
    EXPECT_EQ(gm().gameState, GameManager::GameState::RUNNING);
    EXPECT_FALSE(engine->find("GameManager/NextLvlCanvas"));
}

TEST_F(LaserLevelAgain, ASecondLevelManagerStepsAsideAndLeavesTheLevelsMusicPlaying) {
    ASSERT_NO_FATAL_FAILURE(intoTheLaserLevel());
    frames(2);
    ASSERT_TRUE(looping("eyesbg"));
    GoodBad_LaserEyeLevelManager* live = GoodBad_LaserEyeLevelManager::ins.get();
    engine->clone(*engine->find("GoodBadLevelManager1"));
    frames(2);
    EXPECT_EQ(GoodBad_LaserEyeLevelManager::ins.get(), live);
    EXPECT_EQ(engine->findComponents<GoodBad_LaserEyeLevelManager>().size(), 1u);
    EXPECT_TRUE(looping("eyesbg"));
}

// Out of the door with a tilt held through the panel and the glide into the hands cave: the
// player lands flying toward a nightmare, which cannot hurt it until a second has passed.
TEST_F(LaserLevelAgain, ATiltHeldThroughTheWinAndTheGlideHurtsNobodyInTheFirstSecond) {
    ASSERT_NO_FATAL_FAILURE(intoTheLaserLevel({0, 1, 2}));
    ASSERT_NO_FATAL_FAILURE(wakeTheChild());
    putPlayer(at("BadDreamStuff/Door") + Vec2{-1.2f, 0});
    PilotHand pilot(*engine);
    ASSERT_TRUE(runUntil(
        [&] {
            pilot.steer(at("BadDreamStuff/Door"), 0);
            return gm().gameState == GameManager::GameState::WIN;
        },
        6))
        << "the door opens and its animation completes the level";
    // Up and to the left, where the cave's first nightmare floats beside the landing.
    Input& input = *engine->system<Input>();
    auto holdTheTilt = [&] { input.setAcceleration({-0.7f, 0.16f, -0.7f}); };
    holdTheTilt();
    frames(30);
    click("GameManager/NextLvlCanvas/Panel/Buttons/Next");
    ASSERT_TRUE(runUntil([&] { return inScene("2_HandsCave"); }, 1));
    frame();
    ASSERT_TRUE(LevelTransitionManager::Instance()->Transitioning());
    ASSERT_TRUE(runUntil([] { return !LevelTransitionManager::Instance()->Transitioning(); }, 5));
    SceneObject* nightmare = engine->find("Nightmares/Nightmare1");
    ASSERT_NE(nightmare, nullptr);
    float nearest = 1e9f;
    for (int i = 0; i < 54; ++i) {  // nine tenths of a second
        holdTheTilt();
        frame();
        nearest =
            std::min(nearest, Vec2::distance(playerAt(), nightmare->transform().position().xy()));
    }
    input.setAcceleration({0, 0, -1});
    EXPECT_LT(nearest, 0.8f) << "the held tilt took the player into the nightmare";
    EXPECT_EQ(Player::ins->Health(), 1);
    EXPECT_EQ(gm().DieTimes, 0);
    // Once the second is over a nightmare hurts as ever.
    ASSERT_TRUE(flyTo({0, 1.6f}, 0.5f, 5));
    EXPECT_EQ(Player::ins->Health(), 1);
    EXPECT_TRUE(dieAt(at("Nightmares/Nightmare2"), 5));
}

}  // namespace
}  // namespace nl::test
