/*
 * Moves a player into door and window triggers and checks which scene follows and when. A door
 * pulls the player in, freezes the body's position and schedules its scene change for two seconds
 * later; a window leads on within two steps. Where a door leads depends on the name of the level
 * manager object as well as on the door itself, so the manager is set before the player enters.
 * All tests share the game manager that SetUp fetches.
 */
#include "camera/CameraPan.h"
#include "core/SceneChange.h"
#include "core/WindowToVignetteTrigger.h"
#include "game/GameTest.h"
#include "platform/render/Camera.h"
#include "support/CaseName.h"

namespace nl::test {
namespace {

class SceneDoors : public GameTest {
protected:
    // The base set-up comes first because the game manager and the sounds are made inside its run.
    void SetUp() override {
        GameTest::SetUp();
        gm = &gameManager();
        soundTable();
    }
    // Without this camera the door logs an error but still changes the scene, as
    // WithoutACameraDirectorTheDoorSaysSoAndStillLeads shows.
    CameraPan& cameraDirector() {
        SceneObject& cam = engine->createObject("Main Camera");
        cam.setTag("MainCamera");
        cam.addComponent<Camera>();
        return cam.addComponent<CameraPan>();
    }
    // The default place is three units from the origin, where the players start, so that nobody is
    // inside before the test moves them there.
    SceneChange& door(const std::string& leadsTo, Vec2 at = {3, 0}) {
        SceneObject& o = triggerAt("Door", at, 0.5f);
        SceneChange& d = o.addComponent<SceneChange>();
        d.LoadSceneName = leadsTo;
        return d;
    }
    // A bare object is enough, since these tests vary nothing about the manager but its name.
    void levelManagerNamed(const std::string& name) {
        gm->LevelManager = &engine->createObject(name);
    }

    GameManager* gm = nullptr;
};

TEST_F(SceneDoors, TheMapsDoorDrawsThePlayerInAndLoadsItsSceneTwoSecondsLater) {
    CameraPan& pan = cameraDirector();
    levelManagerNamed("VignetteLevelManager");
    SceneChange& d = door("0_BedRoom");
    Player& p = livePlayer({0, 0});
    recorder->clearRequests();
    // Vibrations are compared with this count, so any made while setting up do not matter.
    int before = vibrations();
    // Off the door's centre on purpose, to leave a distance over which the pull can be measured.
    moveTo(p.object(), {2.7f, 0.1f});
    steps(1);
    EXPECT_EQ(p.PlayerAnimator->currentState(), "IntoDream");
    EXPECT_EQ(played(), std::vector<std::string>{"nightmarebubble"});
    EXPECT_EQ(vibrations() - before, 1);
    EXPECT_EQ(pan.cameraMode, CameraPan::CameraMode::panToPlayer);

    // Closing a fifth of the gap leaves 0.8 of it after each step, and 0.8 to the tenth is about
    // 0.11, well under the 0.2 allowed.
    float before2 = Vec3::distance(p.transform().position(), d.portalPos);
    steps(10);
    EXPECT_LT(Vec3::distance(p.transform().position(), d.portalPos), before2 * 0.2f)
        << "drawn a fifth of the way on every step";
    EXPECT_TRUE(hasFlag(p.playerRb->constraints(), BodyConstraints::FreezePosition));
    // Together with the eleven steps already run this is still short of two seconds; the next half
    // second goes past them.
    seconds(1.5f);
    EXPECT_EQ(engine->sceneName(), "Stage");
    seconds(0.5f);
    EXPECT_EQ(engine->sceneName(), "0_BedRoom");
    EXPECT_EQ(gm->sceneToLoad, "0_BedRoom");
}

TEST_F(SceneDoors, EachEntrySchedulesItsOwnChange) {
    cameraDirector();
    // A bedroom's door: the first change routes on and wins the room; the second finds it won.
    levelManagerNamed("PressureBedroomLevelManager");
    door("Stage");
    Player& p = livePlayer({0, 0});
    moveTo(p.object(), {3, 0});
    steps(1);
    seconds(0.5f);
    // The player has to leave before it can enter again, and each move needs a step of its own for
    // the trigger to notice it.
    moveTo(p.object(), {-4, 0});
    steps(1);
    moveTo(p.object(), {3, 0});
    steps(1);
    // The second entry came a little over 0.5 s after the first, so now the first change is due
    // and the second is not. Another 0.6 s brings the second.
    seconds(1.5f);
    // This scene is not in the test content, as
    // ADoorToAMissingSceneNamesItAndTheGameStaysWhereItIs shows, so the game stays in place and
    // the second change can still come.
    EXPECT_EQ(gm->sceneToLoad, "P1_PressureWaves")
        << "the first change, two seconds after the first entry";
    EXPECT_EQ(gm->gameState, GameManager::GameState::WIN);
    seconds(0.6f);
    EXPECT_EQ(gm->sceneToLoad, "Stage") << "the second change, two seconds after the second entry";
    EXPECT_EQ(gm->gameState, GameManager::GameState::WIN);
}

TEST_F(SceneDoors, OnlyThePlayerOpensADoor) {
    cameraDirector();
    levelManagerNamed("VignetteLevelManager");
    door("0_BedRoom");
    SceneObject& rock = engine->createObject("Rock");
    // Without gravity the rock stays inside the door for the whole wait.
    rock.addComponent<Body>().setGravityScale(0);
    rock.addComponent<CircleCollider>().setRadius(0.3f);
    moveTo(rock, {3, 0});
    // Longer than the door's two seconds, so a change that was wrongly scheduled would have
    // happened by now.
    seconds(3);
    EXPECT_EQ(engine->sceneName(), "Stage");
    EXPECT_TRUE(played().empty());
}

TEST_F(SceneDoors, WithoutACameraDirectorTheDoorSaysSoAndStillLeads) {
    levelManagerNamed("VignetteLevelManager");
    door("0_BedRoom");
    Player& p = livePlayer({0, 0});
    LogCapture log;
    moveTo(p.object(), {3, 0});
    steps(1);
    EXPECT_TRUE(log.contains(LogLevel::Error, "[SceneChange]")) << log.text();
    seconds(2.1f);
    EXPECT_EQ(engine->sceneName(), "0_BedRoom");
}

TEST_F(SceneDoors, ADoorToAMissingSceneNamesItAndTheGameStaysWhereItIs) {
    cameraDirector();
    levelManagerNamed("VignetteLevelManager");
    door("P1_PressureWaves");
    Player& p = livePlayer({0, 0});
    moveTo(p.object(), {3, 0});
    steps(1);
    // Opened after the entry, so the error it catches comes from the delayed load and not from
    // walking in.
    LogCapture log;
    seconds(2.5f);
    EXPECT_TRUE(log.contains(LogLevel::Error, "\"P1_PressureWaves\"")) << log.text();
    EXPECT_EQ(engine->sceneName(), "Stage");
    EXPECT_TRUE(Player::ins);
}

struct WindowCase {
    const char* name;
    bool exitsToCredits;
    bool creditsViewed;
    int goodBadLevelsWon;  // 3 completes the house (the pressure house is complete in every case)
    const char* leadsTo;
};
NL_CASE_PRINTS_ITS_NAME(WindowCase)

class Windows : public SceneDoors, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(Windows, LeadToTheEndingOnlyFromTheLastHouseWithTheCreditsUnseen) {
    const WindowCase& c = GetParam();
    // A miniLevel of 3 counts as a completed house, so the pressure house never decides the
    // outcome here.
    gm->GetVignetteData("House2_Pressure")->miniLevel = 3;
    gm->GetVignetteData("House1_GoodBad")->miniLevel = c.goodBadLevelsWon;
    gm->CreditsViewedWrapper.viewed = c.creditsViewed;
    SceneObject& window = triggerAt("Window", {3, 0}, 0.6f);
    window.addComponent<WindowToVignetteTrigger>().exitsToCredits = c.exitsToCredits;
    Player& p = livePlayer({0, 0});
    moveTo(p.object(), {3, 0});
    // Two steps are enough because a window has no delay like a door's.
    steps(2);
    EXPECT_EQ(engine->sceneName(), c.leadsTo);
}

// The first case meets all the conditions for the ending. Each of the others changes exactly one
// of them, so every condition is shown to be needed.
INSTANTIATE_TEST_SUITE_P(
    Menus, Windows,
    ::testing::Values(WindowCase{"last_house_completed", true, false, 3, "EndingScene"},
                      WindowCase{"not_the_last_house", false, false, 3, "Vignette"},
                      WindowCase{"credits_seen", true, true, 3, "Vignette"},
                      WindowCase{"house_not_completed", true, false, 2, "Vignette"}));

}  // namespace
}  // namespace nl::test
