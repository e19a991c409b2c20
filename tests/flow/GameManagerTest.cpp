/*
 * Drives the persistent game manager through wins, losses, restarts and pauses, and checks its
 * state, its next-level canvas and its saved progress. A win is routed by the name of the object
 * stored as the level manager, so the tests create bare objects with the right names instead of
 * playing levels. Scene loads take effect at the end of a frame, so tests that expect a new scene
 * step one frame first. Each test starts with a fresh data folder, so saved progress can only come
 * from the test itself.
 */
#include "flow/FlowFixture.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/UIText.h"
#include "support/CaseName.h"

namespace nl::test {

NL_COMPONENT(CountingLevelManager);

namespace {

// A level manager's name and all that a win under that name should lead to. Banner and title are
// either both set or both null.
struct RouteCase {
    const char* manager;
    const char* nextScene;
    const char* banner;  // null: the canvas stays hidden
    const char* title;
    bool progress;
};
NL_CASE_PRINTS_AS(RouteCase, manager)

class Routing : public FlowTest, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(Routing, WonLevelRoutesShowsTitleSavesAndPauses) {
    const RouteCase& c = GetParam();
    Body& crate = bodyInScene();
    levelManagerNamed(c.manager);
    // A marker: if it is still there after the win, no route was chosen for the manager's name.
    manager->sceneToLoad = "unchanged";
    LogCapture log;
    manager->LEVELCOMPLETE();

    EXPECT_EQ(manager->sceneToLoad, c.nextScene);
    EXPECT_EQ(manager->gameState, GameManager::GameState::WIN);
    EXPECT_FALSE(crate.simulated());
    EXPECT_FALSE(manager->playTransition);  // no screenshot camera in this scene
    // The data folder is new for each test, so the file exists only if this win wrote it.
    EXPECT_EQ(progressFileExists(), c.progress);
    bool shown = c.banner != nullptr;
    EXPECT_EQ(manager->NextLvl->activeFlag(), shown);
    SceneObject* title = nextLevelPart("Panel/Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->activeFlag(), shown);
    // The texts are compared only when shown, since a null banner or title cannot be compared with
    // a string.
    if (shown) {
        EXPECT_EQ(nextLevelPart("Panel/Title/Text")->getComponent<UIText>()->text, c.title);
        EXPECT_EQ(nextLevelPart("Panel/Title/Banner")->getComponent<UIText>()->text, c.banner);
    }
    for (const char* button : {"Panel/Buttons/Next", "Panel/Buttons/Map"})
        EXPECT_EQ(nextLevelPart(button)->activeFlag(), shown) << button;
    // Checks both ways at once: the unknown manager must log this error and the known ones must
    // not.
    EXPECT_EQ(log.contains(LogLevel::Error, "[GameManager] Can't locate the title name"),
              std::string(c.manager) == "SomeOtherManager");
}

constexpr const char* kCleared = "Nightmare cleared";
constexpr const char* kTroubled = "A nightmare troubles the child";

// The six numbered levels save progress. The two bedroom managers lead into a dream and show a
// banner but write no file. The names are compared exactly, so "0_Bedroom" and "0_BedRoom" are
// different values here and must keep their letter case.
INSTANTIATE_TEST_SUITE_P(
    Flow, Routing,
    ::testing::Values(
        RouteCase{"GoodBadLevelManager1", "2_HandsCave", kCleared, "The laser eyes close", true},
        RouteCase{"GoodBadLevelManager2", "3_CandyChase", kCleared, "The hands let go", true},
        RouteCase{"GoodBadLevelManager3", "0_Bedroom", kCleared, "The candy jar is safe", true},
        RouteCase{"PressureLevelManager1", "P2_Underwater", kCleared, "The pressure eases", true},
        RouteCase{"PressureLevelManager2", "P3_Balance", kCleared, "The water drains away", true},
        RouteCase{"PressureLevelManager3", "0_BedRoom", kCleared, "The plank holds level", true},
        RouteCase{"GoodBadBedroomLevelManager", "1_SaveChild", kTroubled, "Into the dream", false},
        RouteCase{"PressureBedroomLevelManager", "P1_PressureWaves", kTroubled, "Into the dream",
                  false},
        RouteCase{"SomeOtherManager", "unchanged", nullptr, nullptr, false}));

TEST_F(FlowTest, MapRouteLoadsTheDoorsSceneAtOnce) {
    Body& crate = bodyInScene();
    levelManagerNamed("VignetteLevelManager");
    // On this route the scene is chosen before the win, and LEVELCOMPLETE loads it instead of
    // replacing it and showing the canvas.
    manager->sceneToLoad = "AudioDemo";
    manager->LEVELCOMPLETE();
    EXPECT_FALSE(manager->NextLvl->activeFlag());
    EXPECT_FALSE(
        crate.simulated());  // the old scene is paused until the load at the end of the frame
    EXPECT_EQ(manager->gameState, GameManager::GameState::WIN);
    // The load happens in this frame. The crate belongs to the old scene, so it is checked before
    // this line and must not be used after it.
    frames(1);
    EXPECT_EQ(engine->sceneName(), "AudioDemo");
}

// A sequence of calls and what must hold once the last one has returned. The calls are the words
// "over", "win" and "run".
struct StateCase {
    const char* name;
    std::vector<const char*> calls;
    GameManager::GameState final;
    bool canvasShown;  // the canvas itself; a second win resets its titles but leaves it up
    int miniLevel;
};
NL_CASE_PRINTS_ITS_NAME(StateCase)

class StateOrder : public FlowTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(StateOrder, FollowsTheStateTable) {
    levelManagerNamed("GoodBadLevelManager1");
    // Only these three words do anything; a case with another word would skip it silently.
    for (const char* call : GetParam().calls) {
        if (std::string(call) == "over") manager->GAMEOVER();
        if (std::string(call) == "win") manager->LEVELCOMPLETE();
        if (std::string(call) == "run") manager->GAMERUNNING();
    }
    EXPECT_EQ(manager->gameState, GetParam().final);
    EXPECT_EQ(manager->NextLvl->activeFlag(), GetParam().canvasShown);
    EXPECT_EQ(manager->GetVignetteData("House1_GoodBad")->miniLevel, GetParam().miniLevel);
}

using GS = GameManager::GameState;
// The first outcome counts until the game runs again. After "over", a win still sets the state to
// WIN but shows no canvas and leaves the mini level at 0, while "over", "run", "win" counts in
// full. After a win, "over" changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Flow, StateOrder,
    ::testing::Values(StateCase{"over", {"over"}, GS::GAMEOVER, false, 0},
                      StateCase{"win", {"win"}, GS::WIN, true, 1},
                      StateCase{"over_then_win", {"over", "win"}, GS::WIN, false, 0},
                      StateCase{"win_then_over", {"win", "over"}, GS::WIN, true, 1},
                      StateCase{"over_twice", {"over", "over"}, GS::GAMEOVER, false, 0},
                      StateCase{"win_twice", {"win", "win"}, GS::WIN, true, 1},
                      StateCase{"over_run_win", {"over", "run", "win"}, GS::WIN, true, 1}));

TEST_F(FlowTest, GameOverPausesOnceAndRunningUndoesIt) {
    Body& crate = bodyInScene();
    LogCapture log;
    manager->GAMEOVER();
    manager->GAMEOVER();
    EXPECT_FALSE(crate.simulated());
    // The message is logged only by the call that really ends the game, so two calls must leave a
    // single entry.
    EXPECT_EQ(std::count_if(log.entries().begin(), log.entries().end(),
                            [](auto& e) { return e.message == "Game Over once"; }),
              1);
    manager->GAMERUNNING();
    EXPECT_TRUE(crate.simulated());
    EXPECT_EQ(manager->gameState, GS::RUNNING);
}

// The level comes from the manager's name, not from the number of wins: winning level 3 straight
// after level 1 gives 3. Winning level 1 again afterwards leaves it at 3.
TEST_F(FlowTest, MiniLevelCountsWonLevelsAndNeverDecreases) {
    struct Step {
        const char* manager;
        int expected;
    } steps[] = {{"GoodBadLevelManager1", 1},
                 {"GoodBadLevelManager1", 1},
                 {"GoodBadLevelManager3", 3},
                 {"GoodBadLevelManager1", 3}};
    for (auto& s : steps) {
        // Each win has to start from a running game, as the state left by the previous win would
        // affect the next.
        manager->gameState = GS::RUNNING;
        levelManagerNamed(s.manager);
        manager->LEVELCOMPLETE();
        EXPECT_EQ(manager->GetVignetteData("House1_GoodBad")->miniLevel, s.expected) << s.manager;
    }
    // Wins under the GoodBad managers count for their own house only.
    EXPECT_EQ(manager->GetVignetteData("House2_Pressure")->miniLevel, 0);
}

TEST_F(FlowTest, WonLevelIsReadBackByTheNextRun) {
    levelManagerNamed("PressureLevelManager2");
    manager->LEVELCOMPLETE();
    manager->SetTutorialCompleted(true);
    // Builds a new engine and a new manager over the same data folder, so what follows was read
    // from disk. References and pointers taken before this call are no longer valid.
    start();
    EXPECT_EQ(manager->GetVignetteData("House2_Pressure")->miniLevel, 2);
    EXPECT_EQ(manager->GetVignetteData("House2_Pressure")->state, 0);
    EXPECT_EQ(manager->GetVignetteData("House1_GoodBad")->miniLevel, 0);
    EXPECT_TRUE(manager->TutorialCompletedWrapper.completed);
    // Nothing set this one, so it shows that only what was changed comes back as changed.
    EXPECT_FALSE(manager->CreditsViewedWrapper.viewed);
}

// The Pressure house gives 1 until its mini level reaches 3, then 2. The GoodBad house stays at 0
// until Pressure has reached 3, whatever its own level: with levels 2 and 3 it is still 0. After
// that it gives 1, and 2 once its own level is 3.
TEST_F(FlowTest, LockStatesFollowTheHousesBefore) {
    struct Case {
        int pressure, goodbad;
        int pressureState, goodbadState;
    } cases[] = {{0, 0, 1, 0}, {2, 3, 1, 0}, {3, 0, 2, 1}, {3, 3, 2, 2}};
    for (auto& c : cases) {
        manager->GetVignetteData("House2_Pressure")->miniLevel = c.pressure;
        manager->GetVignetteData("House1_GoodBad")->miniLevel = c.goodbad;
        EXPECT_EQ(manager->GetVignetteHouseLockState("House2_Pressure"), c.pressureState)
            << c.pressure;
        EXPECT_EQ(manager->GetVignetteHouseLockState("House1_GoodBad"), c.goodbadState)
            << c.goodbad;
    }
    // An unknown house gives -1 and logs two messages, one for the failed lookup and one for the
    // lock state that depends on it.
    LogCapture log;
    EXPECT_EQ(manager->GetVignetteHouseLockState("House7_Nowhere"), -1);
    EXPECT_TRUE(log.contains("Vignette data House7_Nowhere not found!"));
    EXPECT_TRUE(log.contains("House7_Nowhere Vignette data does not exist!"));
    EXPECT_EQ(manager->GetHouseIndex("House1_GoodBad"), 1);
    EXPECT_EQ(manager->GetHouse("House7_Nowhere"), nullptr);
}

TEST_F(FlowTest, RestartCountsDeathsAndTurnsOffTheGlide) {
    engine->loadSceneNow("AudioDemo");
    // Both values are set to the opposite of what is expected below, so the checks prove that the
    // restart changed them.
    manager->playTransition = true;
    manager->gameState = GS::GAMEOVER;
    manager->RestartCurrentLevel();
    frames(1);
    EXPECT_EQ(manager->DieTimes, 1);
    EXPECT_FALSE(manager->playTransition);
    EXPECT_EQ(engine->sceneName(), "AudioDemo");
    EXPECT_EQ(manager->gameState, GS::RUNNING);
}

// The two rounds use different scenes, and the first differs from the fixture's starting scene, so
// each round has to cause a real load.
TEST_F(FlowTest, NextLevelLoadsTheStoredSceneWhateverTheFlag) {
    for (bool flag : {true, false}) {
        manager->sceneToLoad = flag ? "AudioDemo" : "EngineDemo";
        manager->NextLvl->setActive(true);
        manager->LoadNextLevel(flag);
        frames(1);
        EXPECT_EQ(engine->sceneName(), manager->sceneToLoad);
        EXPECT_FALSE(manager->NextLvl->activeFlag());
    }
}

TEST_F(FlowTest, PlayerPauseMakesItsBodyStaticAndBack) {
    SceneObject& player = engine->createObject("P");
    // PausePlayer finds the player by this tag; the object's name plays no part.
    player.setTag("Player");
    Body& body = player.addComponent<Body>();
    manager->PausePlayer();
    EXPECT_EQ(body.type(), BodyType::Static);
    manager->UnPausePlayer();
    EXPECT_EQ(body.type(), BodyType::Dynamic);
    engine->destroy(player);
    // Lets the destruction take effect, so the next call really finds no player.
    frames(1);
    manager->PausePlayer();  // no player: nothing happens
    // Freezing works through the engine's time scale, unlike PausePlayer, which changes the body's
    // type.
    manager->FreezeWholeGame();
    EXPECT_EQ(engine->time().timeScale(), 0);
    manager->UnFreezeWholeGame();
    EXPECT_EQ(engine->time().timeScale(), 1);
}

TEST_F(FlowTest, SecondGameManagerDestroysItselfAndTheFirstKeepsItsState) {
    manager->DieTimes = 4;
    SceneObject* second = engine->cloneTemplate("GameManager");
    // The Ref turns empty once its object is destroyed, so it can be tested after the frame, when
    // the plain pointer must no longer be used.
    Ref<SceneObject> secondRef = second;
    frames(1);
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(GameManager::ins.get(), manager);
    engine->loadScene("AudioDemo");
    // Carries out the requested load. The manager must survive the change of scene with its count
    // of 4, which marks it as the first one.
    frames(1);
    EXPECT_EQ(GameManager::ins.get(), manager);
    EXPECT_EQ(manager->DieTimes, 4);
}

}  // namespace
}  // namespace nl::test
