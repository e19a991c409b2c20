/*
 * Builds small bedrooms in code and checks what they show for the levels won so far, how the jars
 * lead into levels and how the star brings in the player. The fixture sets the won counts on the
 * live game manager, then creates the room's objects and wires them by hand. The components act on
 * these when the engine steps, so the counts must be set before the first step. Sounds, scene
 * names and active flags are the evidence the tests read.
 */
#include "game/GameTest.h"
#include "map/BedroomUI.h"
#include "map/Goodbad_Bedroom_LevelManager.h"
#include "map/NightmareSelectButton.h"
#include "map/NightmareSelectUI.h"
#include "map/Pressure_Bedroom_LevelManager.h"
#include "map/TouchAnimation.h"
#include "platform/core/TemplateStore.h"
#include "support/CaseName.h"

namespace nl::test {
namespace {

class Bedrooms : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        gm = &gameManager();
        soundTable();
    }
    // Writes how many levels are won in each house. Three completes a house, and the second house
    // also needs the first one completed.
    void won(int pressure, int goodBad) {
        gm->GetVignetteData("House2_Pressure")->miniLevel = pressure;
        gm->GetVignetteData("House1_GoodBad")->miniLevel = goodBad;
    }
    // The room's four objects, and the manager under the name the routing knows.
    template <typename Manager>
    Manager& room(const char* name) {
        SceneObject& spawn = engine->createObject("HappySpawnPoint");
        spawn.transform().setPosition({-7, 1, 0});
        SceneObject& o = engine->createObject(name);
        Manager& m = o.addComponent<Manager>();
        m.happySpawnPoint = &spawn;
        m.openWindow = &engine->createObject("OpenWindow");
        m.happyDreamer = &engine->createObject("HappyDreamer");
        m.unhappyDreamer = &engine->createObject("UnhappyDreamer");
        // The window starts hidden and both dreamers start shown, so whichever room is right, the
        // manager has something to change.
        m.openWindow->setActive(false);
        return m;
    }
    // Builds a level select with jars in a row at x = 3, 5, 7 and so on. A radius of 0.4 keeps
    // them apart, so a player put at x = 3 touches only the first.
    NightmareSelectUI& levelSelect(const std::string& house, int buttons) {
        SceneObject& o = engine->createObject("LevelSelect");
        auto& ui = o.addComponent<NightmareSelectUI>();
        ui.vignetteName = house;
        for (int i = 0; i < buttons; ++i) {
            SceneObject& b = triggerAt("Jar" + std::to_string(i), {3.0f + 2 * i, 0}, 0.4f);
            auto& button = b.addComponent<NightmareSelectButton>();
            // A placeholder name that shows afterwards which jars were given a scene and which
            // kept their own.
            button.NightmareSceneName = "authored" + std::to_string(i);
            ui.nightmareButtons.emplace_back(&button);
        }
        return ui;
    }

    GameManager* gm = nullptr;
};

struct RoomCase {
    const char* name;
    bool goodBadRoom;
    int pressureWon, goodBadWon;
    bool happy;
};
NL_CASE_PRINTS_ITS_NAME(RoomCase)

class Rooms : public Bedrooms, public ::testing::WithParamInterface<RoomCase> {};

TEST_P(Rooms, ShowTheHappyRoomOnlyForACompletedHouse) {
    const RoomCase& c = GetParam();
    won(c.pressureWon, c.goodBadWon);
    // The room has to turn this back to running, which is checked at the end.
    gm->gameState = GameManager::GameState::WIN;  // as the map's door leaves it
    // The two managers are different types, so one side is cast to their shared base to give the
    // conditional a common type.
    BedroomLevelManager& m =
        c.goodBadRoom ? static_cast<BedroomLevelManager&>(
                            room<Goodbad_Bedroom_LevelManager>("GoodBadBedroomLevelManager"))
                      : room<Pressure_Bedroom_LevelManager>("PressureBedroomLevelManager");
    Player& p = player({2, 2});
    steps(1);
    EXPECT_EQ(m.unhappyDreamer->activeFlag(), !c.happy);
    EXPECT_EQ(m.happyDreamer->activeFlag(), c.happy);
    EXPECT_EQ(m.openWindow->activeFlag(), c.happy);
    // Only the happy room moves the player to the spawn point. Otherwise it stays where it was
    // put.
    EXPECT_EQ(p.transform().position(), c.happy ? Vec3(-7, 1, 0) : Vec3(2, 2, 0));
    EXPECT_TRUE(looping(c.goodBadRoom ? "gbbedbg" : "pressurebedbg"));
    EXPECT_TRUE(looping("sleeping"));
    // The room registers itself both with the game manager and as the current level manager.
    EXPECT_EQ(gm->LevelManager.get(), &m.object());
    EXPECT_EQ(gm->gameState, GameManager::GameState::RUNNING);
    EXPECT_EQ(LevelManager::BaseInstance(), &m);
}

// Two wins are not enough for a happy room, and "goodbad_done_but_locked" shows that three wins in
// the second house do not count while the first stands at two.
INSTANTIATE_TEST_SUITE_P(Map, Rooms,
                         ::testing::Values(RoomCase{"pressure_untouched", false, 0, 0, false},
                                           RoomCase{"pressure_two_won", false, 2, 0, false},
                                           RoomCase{"pressure_done", false, 3, 0, true},
                                           RoomCase{"goodbad_done_but_locked", true, 2, 3, false},
                                           RoomCase{"goodbad_started", true, 3, 1, false},
                                           RoomCase{"goodbad_done", true, 3, 3, true}));

TEST_F(Bedrooms, LeavingStopsTheSleepingChildAndTheRoomsMusic) {
    room<Pressure_Bedroom_LevelManager>("PressureBedroomLevelManager");
    steps(1);
    ASSERT_TRUE(looping("sleeping"));
    ASSERT_TRUE(looping("pressurebedbg"));
    engine->loadScene("Stage");
    steps(1);
    // Compared with an empty list, so any other sound left running would fail the test as well.
    EXPECT_EQ(recorder->playingClips(), std::vector<std::string>{});
}

// One flag for each of the four jars, in order.
struct SelectCase {
    int won;
    std::vector<bool> shown;
};
// Found by the test framework through the type's namespace, so a failing case is named by its won
// count.
void PrintTo(const SelectCase& c, std::ostream* os) {
    *os << "won_" << c.won;
}

class LevelSelect : public Bedrooms, public ::testing::WithParamInterface<SelectCase> {};

TEST_P(LevelSelect, OffersTheWonLevelsAndTheNextOne) {
    won(GetParam().won, 0);
    NightmareSelectUI& ui = levelSelect("House2_Pressure", 4);
    steps(1);
    // The house has three levels, so the first three jars are renamed and the fourth keeps the
    // name it was given.
    const char* scenes[] = {"P1_PressureWaves", "P2_Underwater", "P3_Balance", "authored3"};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(ui.nightmareButtons[k]->object().activeFlag(), GetParam().shown[k])
            << "button " << k;
        EXPECT_EQ(ui.nightmareButtons[k]->NightmareSceneName, scenes[k]) << "button " << k;
    }
}

// With one win, jars 0 and 1 are offered: the level won and the next. With none won nothing is
// offered, not even the first level. With three won the fourth jar shows too, although no level
// stands behind it.
INSTANTIATE_TEST_SUITE_P(Map, LevelSelect,
                         ::testing::Values(SelectCase{0, {false, false, false, false}},
                                           SelectCase{1, {true, true, false, false}},
                                           SelectCase{2, {true, true, true, false}},
                                           SelectCase{3, {true, true, true, true}}));

TEST_F(Bedrooms, ALevelSelectForNoKnownHouseOffersNothing) {
    // Both houses are complete, so the missing jars can only be due to the unknown name.
    won(3, 3);
    NightmareSelectUI& ui = levelSelect("House9_Nowhere", 2);
    LogCapture log;
    steps(1);
    for (auto& b : ui.nightmareButtons)
        EXPECT_FALSE(b->object().activeFlag());
    EXPECT_TRUE(log.contains(LogLevel::Warning, "House9_Nowhere"));
}

TEST_F(Bedrooms, AJarOpensItsLevelWithoutTheGlide) {
    won(1, 0);
    NightmareSelectUI& ui = levelSelect("House2_Pressure", 3);
    Player& p = livePlayer({0, 0});
    // The test content has no level scenes: the jar is pointed at a scene it has.
    ui.nightmareButtons[0]->NightmareSceneName = "Stage";
    recorder->clearRequests();
    // Vibrations are counted from here, so those of the set-up do not matter.
    int before = vibrations();
    moveTo(p.object(), {3, 0});
    // This step handles the touch, with its sound and vibration. The scene itself changes in the
    // next one.
    steps(1);
    EXPECT_FALSE(gm->playTransition);
    EXPECT_EQ(played(), std::vector<std::string>{"jar"});
    EXPECT_EQ(vibrations() - before, 1);
    steps(1);
    EXPECT_EQ(engine->sceneName(), "Stage");
    // The player belonged to the old scene and went with it, so the static reference is empty.
    EXPECT_FALSE(Player::ins) << "a new scene was loaded";
}

TEST_F(Bedrooms, TheFlickeringStarBringsInOnePlayer) {
    // The template lives in the store and not in the scene, so it is not among the players counted
    // below although it carries the tag.
    SceneObject& playerTemplate = engine->templates().create("Walker");
    playerTemplate.setTag("Player");
    SceneObject& star = engine->createObject("FlickeringStar");
    star.transform().setPosition({-7, 0.5f, 0});
    SceneObject& canvas = engine->createObject("BedroomCanvas");
    // An angle of its own shows where the new player's rotation comes from: the canvas gives the
    // angle, the star gives the position.
    canvas.transform().setAngle(15);
    auto& ui = canvas.addComponent<BedroomUI>();
    ui.Player = &playerTemplate;
    ui.FlickeringStar = &star;
    steps(1);
    ui.OnClickFlickeringStar();
    // The second click finds a player already there and must not add another.
    ui.OnClickFlickeringStar();
    std::vector<SceneObject*> players = engine->findAllWithTag("Player");
    ASSERT_EQ(players.size(), 1u);
    EXPECT_EQ(players[0]->transform().position(), Vec3(-7, 0.5f, 0));
    EXPECT_NEAR(players[0]->transform().angle(), 15, 1e-3);
    EXPECT_FALSE(star.activeFlag());
}

TEST_F(Bedrooms, TheStarDoesNothingWhileAPlayerIsThere) {
    SceneObject& playerTemplate = engine->templates().create("Walker");
    playerTemplate.setTag("Player");
    SceneObject& star = engine->createObject("FlickeringStar");
    auto& ui = engine->createObject("BedroomCanvas").addComponent<BedroomUI>();
    ui.Player = &playerTemplate;
    ui.FlickeringStar = &star;
    player({1, 1});
    ui.OnClickFlickeringStar();
    EXPECT_EQ(engine->findAllWithTag("Player").size(), 1u);
    // A refused click leaves the star visible. It is hidden only when it has brought a player in.
    EXPECT_TRUE(star.activeFlag());
}

TEST_F(Bedrooms, ATouchedToyReactsAndItsAnimationLeadsOn) {
    SceneObject& toy = triggerAt("Teddy", {3, 0}, 0.5f);
    toy.addComponent<Animator>().setGraph("React");
    auto& touch = toy.addComponent<TouchAnimation>();
    Player& p = livePlayer({0, 0});
    moveTo(p.object(), {3, 0});
    steps(2);
    // The animator was not wired by the test, so the component has found it on its own object.
    EXPECT_TRUE(touch.animator->getBool("React"));
    EXPECT_EQ(touch.animator->currentState(), "React");

    // The target is set first, because the operation carries no scene name. It is called by its
    // name, as an event in an animation would do it.
    gm->sceneToLoad = "Vignette";
    touch.callOperation("LoadNextLevel");
    steps(1);
    EXPECT_EQ(engine->sceneName(), "Vignette");
}

}  // namespace
}  // namespace nl::test
