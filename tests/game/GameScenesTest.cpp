/*
 * Runs the authored game content, not the small test folder, and checks that the scenes hold what
 * the game code looks for. The fixture changes the content folder and the first scene, so the base
 * class's set-up starts an engine on the real files. A test then loads scenes over that first one,
 * lets frames pass and inspects the object tree, the components, the physics world or the log.
 * Some tests go through several scenes on one engine, while others call newRun for each scene so
 * that nothing carries over.
 */
#include "core/SceneChange.h"
#include "core/WindowToVignetteTrigger.h"
#include "game/GameTest.h"
#include "map/NightmareSelectButton.h"
#include "map/OpenableCloud.h"
#include "map/SeedGrow.h"
#include "map/VignetteCanvasInGameBehavior.h"
#include "map/VignetteHouse.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"

namespace nl::test {
namespace {

// The game's own scenes, as authored.
class GameScenes : public GameTest {
protected:
    // SetUp asks for this folder before it builds the engine, so the override already applies when
    // the first scene loads.
    std::string contentDir() const override { return NL_CONTENT_DIR; }
    std::string firstScene() const override { return "EngineDemo"; }
    // Loads a scene as the game would reach it, with the persistent objects of the first scene.
    void open(const std::string& scene) {
        // A failed assertion here leaves only this helper, and the calling test goes on with its
        // next line.
        ASSERT_TRUE(engine->loadSceneNow(scene));
        frames(2);
    }
    // Asks only whether the path resolves to an object, not whether that object is active.
    bool shown(const std::string& path) const { return engine->find(path) != nullptr; }
};

TEST_F(GameScenes, TheGameStartsWithItsOwnScenesInPlayingOrder) {
    std::vector<std::string> order(engine->buildOrder().begin(), engine->buildOrder().begin() + 6);
    // 0_BedRoom and 0_Bedroom are two different scenes whose names differ in the case of one
    // letter, so the spelling matters wherever a scene is named.
    EXPECT_EQ(order, (std::vector<std::string>{"MainMenu", "LoadingScreen", "Vignette", "0_BedRoom",
                                               "0_Bedroom", "EndingScene"}));
    // The demos only have to be somewhere in the build order; their places are left open.
    for (const char* demo : {"EngineDemo", "AudioDemo", "RenderDemo", "ActorsDemo"})
        EXPECT_NE(std::find(engine->buildOrder().begin(), engine->buildOrder().end(), demo),
                  engine->buildOrder().end())
            << demo;
}

TEST_F(GameScenes, EveryGameSceneLoadsAndRunsWithoutAComplaint) {
    for (const char* scene :
         {"MainMenu", "LoadingScreen", "Vignette", "0_BedRoom", "0_Bedroom", "EndingScene"}) {
        SCOPED_TRACE(scene);
        newRun();
        // Created after newRun, so messages from the engine's start and the first scene don't
        // count against the scene under test, and made anew in each round so the count begins at
        // zero.
        LogCapture log;
        ASSERT_TRUE(engine->loadSceneNow(scene));
        frames(120);
        EXPECT_EQ(log.count(LogLevel::Warning) + log.count(LogLevel::Error), 0) << log.text();
        EXPECT_TRUE(GameManager::ins) << "each scene can be opened on its own";
        EXPECT_TRUE(AudioManager::instance);
    }
}

TEST_F(GameScenes, TheDreamMapHasTheHousesOfTheHierarchyAndTheTutorialsPieces) {
    open("Vignette");
    GameManager& gm = *GameManager::ins;
    for (const House& h : gm.houseHierarchy) {
        SCOPED_TRACE(h.vignetteName);
        // The hierarchy refers to houses by object name, so renaming a house in the scene without
        // changing its vignetteName fails here.
        SceneObject* house = engine->find(h.vignetteName);
        ASSERT_NE(house, nullptr);
        EXPECT_NE(house->getComponent<VignetteHouse>(), nullptr);
        SceneObject* door = engine->find(h.vignetteName + "/Door");
        ASSERT_NE(door, nullptr);
        EXPECT_EQ(door->getComponent<SceneChange>()->LoadSceneName, h.bedroomSceneName);
    }
    std::size_t seeds = engine->findComponents<SeedGrow>().size();
    EXPECT_EQ(seeds, 8u);
    // TotalSeeds has to agree with the seeds really present, so adding one to the map means
    // keeping both in step, along with the 8 above.
    EXPECT_EQ(engine->findComponent<VignetteCanvasInGameBehavior>()->TotalSeeds,
              static_cast<int>(seeds));
    EXPECT_EQ(engine->findComponents<OpenableCloud>().size(), 2u);
    EXPECT_TRUE(shown("SkipTutorialSpawn"));
    EXPECT_FALSE(engine->findAllWithTag("Enemy").empty()) << "nightmares";
    EXPECT_FALSE(engine->findAllWithTag("PurifyTrap").empty()) << "flowers";
    EXPECT_FALSE(engine->findAllWithTag("DreamFuel").empty());
    EXPECT_EQ(gm.LevelManager->name(), "VignetteLevelManager");
}

TEST_F(GameScenes, EachWallOfTheMapAndTheBedroomsIsAColliderOfItsOwn) {
    struct Walls {
        const char* scene;
        const char* object;
        Vec2 half;  // half the walled-in area, to the walls' centres
    } walls[] = {{"Vignette", "Borders", {30.5f, 16.5f}},
                 {"0_BedRoom", "Walls", {9.9f, 5.55f}},
                 {"0_Bedroom", "Walls", {9.9f, 5.55f}}};
    for (const Walls& w : walls) {
        SCOPED_TRACE(w.scene);
        open(w.scene);
        SceneObject* o = engine->find(w.object);
        ASSERT_NE(o, nullptr);
        std::vector<BoxCollider*> boxes = o->getComponents<BoxCollider>();
        ASSERT_EQ(boxes.size(), 4u);
        // Offsets are relative to the walled object, so starting from zero works as long as walls
        // lie on both sides of it. The lowest offset isn't measured; the bottom wall is covered by
        // the count of four and the ray from below.
        float left = 0, right = 0, top = 0;
        for (BoxCollider* b : boxes) {
            left = std::min(left, b->offset().x);
            right = std::max(right, b->offset().x);
            top = std::max(top, b->offset().y);
        }
        EXPECT_FLOAT_EQ(left, -w.half.x);
        EXPECT_FLOAT_EQ(right, w.half.x);
        EXPECT_FLOAT_EQ(top, w.half.y);
        // And each stops what comes at it from outside.
        Vec2 centre = o->transform().position().xy();
        for (Vec2 side : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}}) {
            // One factor of side is zero, so each ray runs along a centre line. For Borders and
            // side {1, 0} it starts 30.5 + 5 = 35.5 to the right of the centre and heads left.
            Vec2 outside = centre + Vec2{side.x * (w.half.x + 5), side.y * (w.half.y + 5)};
            RaycastHit hit = engine->system<PhysicsWorld>()->raycast(outside, side * -1.0f);
            // The hit names the object, not which of its four boxes was struck, so the offset
            // checks above are what tell the walls apart.
            EXPECT_EQ(hit.object(), o) << side.x << ", " << side.y;
        }
    }
}

TEST_F(GameScenes, TheBedroomsFollowTheSavedProgress) {
    // The files must be in place before newRun starts the engine that is to read them. The copy
    // doesn't overwrite, so a save of the same name already in the folder would make it fail.
    copySaves("game/saves");  // the pressure house cleared, two levels of the other won
    newRun();
    struct Room {
        const char* scene;
        const char* manager;
        bool happy;
        int jars;
        // Belongs to the room and not to its progress: it is true for 0_Bedroom although that
        // dreamer is still unhappy.
        bool exitsToCredits;
    } rooms[] = {{"0_BedRoom", "PressureBedroomLevelManager", true, 3, false},
                 {"0_Bedroom", "GoodBadBedroomLevelManager", false, 3, true}};
    for (const Room& r : rooms) {
        SCOPED_TRACE(r.scene);
        open(r.scene);
        EXPECT_EQ(GameManager::ins->LevelManager->name(), r.manager);
        EXPECT_EQ(shown("HappyDreamer"), r.happy);
        EXPECT_EQ(shown("UnhappyDreamer"), !r.happy);
        EXPECT_EQ(shown("OpenWindow"), r.happy);
        EXPECT_EQ(static_cast<int>(engine->findComponents<NightmareSelectButton>().size()), r.jars);
        // The trigger must be found in both rooms, even the one where OpenWindow isn't shown.
        auto* window = engine->findComponent<WindowToVignetteTrigger>(true);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->exitsToCredits, r.exitsToCredits);
        EXPECT_TRUE(shown("FlickeringStar"));
    }
}

// Playing without a tilt sensor: the arrow keys move the dreamwalker outright wherever there is
// one, as the controls page promises.
TEST_F(GameScenes, TheArrowKeysMoveTheDreamwalkerInEverySceneWithOne) {
    for (const char* scene : {"Vignette", "EndingScene", "P1_PressureWaves", "P2_Underwater",
                              "P3_Balance", "1_SaveChild", "2_HandsCave", "3_CandyChase",
                              "TiltOnboarding", "StarTrial", "ExamWalls"}) {
        SCOPED_TRACE(scene);
        newRun();
        ASSERT_TRUE(engine->loadSceneNow(scene));
        // The player may not exist yet in the first frames, hence the null check before its body
        // is read.
        ASSERT_TRUE(runUntil([] { return Player::ins && Player::ins->playerRb->simulated(); }, 20))
            << "the dreamwalker comes in";
        // Fetched again in each round, because newRun destroys the engine this input system
        // belongs to.
        Input& input = *engine->system<Input>();
        input.pressKey(Key::RightArrow);
        frames(2);
        // Such a speed after only two frames means that the key sets the motion directly and
        // doesn't build it up slowly.
        EXPECT_GT(Player::ins->playerRb->velocity().x, 5) << "right arrow: off to the right";
        input.releaseKey(Key::RightArrow);
        input.pressKey(Key::UpArrow);
        frames(2);
        EXPECT_GT(Player::ins->playerRb->velocity().y, 5) << "up arrow: straight up";
        input.releaseKey(Key::UpArrow);
        frame();
    }
}

}  // namespace
}  // namespace nl::test
