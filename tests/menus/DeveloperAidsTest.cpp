/*
 * Tests the aids meant for developers: the five finger skip, the Escape and S keys, the statistics
 * panel, the portal that switches colliders and the gravity readout. Input is fed in as touches
 * and keys, frames are run, and the outcome is read from the scene name, the log, the texts or the
 * saved files. Most of it hangs on the global developer mode, which has to be on except where a
 * test turns it off and must be on again afterwards. The first tests use small test scenes, later
 * ones the game's own content, and one starts the game as a separate process.
 */
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "core/DebugInputHandler.h"
#include "core/DebugPrint.h"
#include "core/DeveloperStatsUIManager.h"
#include "core/FiveFingerSkip.h"
#include "core/PortalToNextLevel.h"
#include "game/GameTest.h"
#include "platform/core/DeveloperMode.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/ui/UIText.h"
#include "support/CaseName.h"
#include "support/TempFolder.h"

namespace nl::test {
namespace {

class DeveloperAids : public GameTest {
protected:
    Input& input() { return *engine->system<Input>(); }
    // Puts down + lifted fingers on the screen, runs a frame so that they count as held, then
    // lifts the last ones without running another. The caller therefore looks at the very frame of
    // the lifting. With fingers(5, 1) the ids are 10 to 15, and 15 is the one lifted.
    void fingers(int down, int lifted = 0) {
        for (int i = 0; i < down + lifted; ++i)
            input().beginTouch(10 + i, {100.0f + 40 * i, 300});
        frames(1);  // every touch is now held
        for (int i = 0; i < lifted; ++i)
            input().endTouch(10 + down + i, {100, 300});
    }
};

struct SkipCase {
    const char* name;
    int down;
    int lifted;  // lifted in the frame that is looked at: they no longer count
    bool skips;
};
NL_CASE_PRINTS_ITS_NAME(SkipCase)

class FiveFingers : public DeveloperAids, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(FiveFingers, SkipToTheNextSceneOnlyWithExactlyFiveDown) {
    const SkipCase& c = GetParam();
    ASSERT_TRUE(engine->loadSceneNow("MainMenu"));
    // The music runs beforehand, so its silence afterwards is the skip's doing, and a hand that
    // does not skip must leave it playing.
    soundTable().Play("vingette", true);
    fingers(c.down, c.lifted);
    EXPECT_EQ(FiveFingerSkip::Check(*engine), c.skips);
    frames(1);
    EXPECT_EQ(engine->sceneName(), c.skips ? "Loading" : "MainMenu");
    EXPECT_EQ(playing("vingette"), !c.skips);
}

INSTANTIATE_TEST_SUITE_P(Menus, FiveFingers,
                         ::testing::Values(SkipCase{"four", 4, 0, false},
                                           SkipCase{"five", 5, 0, true},
                                           SkipCase{"six", 6, 0, false},
                                           SkipCase{"six_one_lifting", 5, 1, true},
                                           SkipCase{"five_one_lifting", 4, 1, false}));

// Check asks whether five fingers are down, not whether they have just come down, so one long hold
// skips again at each call. Four calls lead from MainMenu to Stage; the fifth and sixth stay there
// and do not wrap round to the first scene.
TEST_F(DeveloperAids, HeldFiveFingersKeepSkippingAndStopInTheLastScene) {
    ASSERT_TRUE(engine->loadSceneNow("MainMenu"));
    fingers(5);
    std::vector<std::string> visited;
    for (int i = 0; i < 6; ++i) {
        FiveFingerSkip::Check(*engine);
        frames(1);
        visited.push_back(engine->sceneName());
    }
    EXPECT_EQ(visited, (std::vector<std::string>{"Loading", "Vignette", "0_BedRoom", "Stage",
                                                 "Stage", "Stage"}));
}

TEST_F(DeveloperAids, TheSkipSilencesTheBackgroundMusicInItsOrder) {
    // A table without those sounds names each stop in the log, in the order it was asked for.
    ASSERT_TRUE(engine->loadSceneNow("MainMenu"));
    engine->createObject("AudioManager").addComponent<AudioManager>();
    fingers(5);
    // Capturing starts after the frame run by fingers(), so the log holds what Check itself
    // writes. The whole list is compared, so an extra message or a changed order fails as well.
    LogCapture log;
    FiveFingerSkip::Check(*engine);
    std::vector<std::string> asked;
    for (auto& e : log.entries())
        asked.push_back(e.message);
    const char* order[] = {"title",      "vingette", "3balloons", "2balloons", "1balloon",
                           "Underwater", "bookbg",   "eyesbg",    "handsbg",   "pressurebedbg",
                           "gbbedbg",    "candybg",  "balancebg"};
    std::vector<std::string> expected;
    for (const char* n : order)
        expected.push_back(std::string("Sound: ") + n + " not found!");
    EXPECT_EQ(asked, expected);
}

TEST_F(DeveloperAids, EscapeGoesToTheDreamMap) {
    engine->createObject("Debug").addComponent<DebugInputHandler>();
    frames(1);
    input().pressKey(Key::Escape);
    frames(1);
    frames(1);
    EXPECT_EQ(engine->sceneName(), "Vignette");
}

TEST_F(DeveloperAids, EscapeWithoutADreamMapSaysWhatToCheck) {
    // The folder is set before newRun so that the new run uses it, and the debug object is made
    // afterwards so that it belongs to that run.
    Paths::setContentFolder(std::string(NL_TEST_DATA) + "/game/nomap");
    newRun();
    engine->createObject("Debug").addComponent<DebugInputHandler>();
    LogCapture log;
    input().pressKey(Key::Escape);
    frames(2);
    EXPECT_TRUE(
        log.contains(LogLevel::Error,
                     "Can't load Vignette scene. Check build settings. Was scene name changed?"));
    EXPECT_EQ(engine->sceneName(), "Stage");
}

TEST_F(DeveloperAids, TheStatisticsShowWholeSeconds) {
    GameManager& gm = gameManager();
    SceneObject& panel = engine->createObject("Stats");
    auto& stats = panel.addComponent<DeveloperStatsUIManager>();
    auto text = [&](const char* name) -> UIText& {
        return engine->createObject(name, &panel).addComponent<UIText>();
    };
    UIText& total = text("Total");
    UIText& bedroom = text("Bedroom");
    UIText& saveChild = text("SaveChild");
    UIText& deaths = text("Deaths");
    stats.TotalTime = &total;
    stats.Level_BedroomCompleteTime = &bedroom;
    stats.Level_SaveChildCompleteTime = &saveChild;
    stats.DieTimes = &deaths;
    // Both times have a fraction that must be cut off, not rounded: 12.9 shows as 12 and 0.4 as 0.
    gm.Level_BedroomSceneEndTime = 12.9f;
    gm.Level_SaveChildSceneEndTime = 0.4f;
    gm.DieTimes = 3;
    frames(1);
    // The total is not set by this test, so the expected text is made from the manager's own
    // value.
    EXPECT_EQ(total.text,
              "Total Time Spent: " + DeveloperStatsUIManager::Whole(gm.TotalGameTime) + " Sec");
    EXPECT_EQ(bedroom.text, "Level_BedRoom Complete Time 12 Sec");
    EXPECT_EQ(saveChild.text, "Level_SaveChild Complete Time: 0 Sec");
    EXPECT_EQ(deaths.text, "Die Times: 3");

    // Whole cuts towards zero, so -1.5 gives -1, and -0.5 gives 0 without a minus sign. 3e9 is
    // more than a 32-bit int can hold and must still come out in full. Not-a-number shows as 0.
    struct {
        float seconds;
        const char* shown;
    } whole[] = {{12.9f, "12"}, {0.99f, "0"},         {-0.5f, "0"},
                 {-1.5f, "-1"}, {3e9f, "3000000000"}, {std::nanf(""), "0"}};
    for (auto& w : whole)
        EXPECT_EQ(DeveloperStatsUIManager::Whole(w.seconds), w.shown) << w.seconds;
}

// The panel also says what the last drawn frame cost in fill, in all and for each camera.
TEST_F(DeveloperAids, TheStatisticsShowTheLastFramesFill) {
    SceneObject& panel = engine->createObject("Stats");
    auto& stats = panel.addComponent<DeveloperStatsUIManager>();
    UIText& fill = engine->createObject("Fill", &panel).addComponent<UIText>();
    // The panel's other texts stay unset here, as Fill does in the test above, so the panel has to
    // cope with any of them missing.
    stats.Fill = &fill;
    SceneObject& cam = engine->createObject("Main Camera");
    cam.transform().setPosition({0, 0, -10});
    cam.addComponent<Camera>();
    SceneObject& backdrop = engine->createObject("Backdrop");
    auto& sprite = backdrop.addComponent<SpriteRenderer>();
    sprite.texture = "backdrop";
    // The sprite reaches far beyond the view, yet one layer over the whole view counts as 1.00:
    // what lies outside adds nothing.
    sprite.size = {100, 100};  // over the whole view
    auto& rs = *engine->system<RenderSystem>();
    rs.sharedTexture("backdrop").setPixels(Image(2, 2, {10, 20, 30, 128}));
    frames(1);
    // The panel reports the last drawn frame, so one has to be drawn first and another frame run
    // for the text to pick it up.
    ASSERT_TRUE(rs.renderFrame());
    frames(1);
    EXPECT_EQ(fill.text, "Fill: 1.00 (Main Camera 1.00)");
}

// Developer mode off for one test, as a player's game has it.
class AsAPlayer {
public:
    AsAPlayer() { DeveloperMode::set(false); }
    // Switches the mode on whatever it was before. Being in the destructor, this also happens when
    // a failed ASSERT leaves the test early, so later tests do not run as a player.
    ~AsAPlayer() { DeveloperMode::set(true); }
};

TEST_F(DeveloperAids, OutsideDeveloperModeTheSkipAndEscapeDoNothing) {
    AsAPlayer player;
    ASSERT_TRUE(engine->loadSceneNow("MainMenu"));
    engine->createObject("Debug").addComponent<DebugInputHandler>();
    // The same five fingers do skip from this scene in developer mode, so the mode alone makes the
    // difference.
    fingers(5);
    EXPECT_FALSE(FiveFingerSkip::Check(*engine));
    input().pressKey(Key::Escape);
    frames(2);
    EXPECT_EQ(engine->sceneName(), "MainMenu");
}

// Runs on the game's real content instead of the test scenes, so the scene names and their order
// differ from those expected above.
class DeveloperAidsInTheGame : public DeveloperAids {
protected:
    std::string contentDir() const override { return NL_CONTENT_DIR; }
    std::string firstScene() const override { return "EngineDemo"; }
};

TEST_F(DeveloperAidsInTheGame, TheMapsKeysAndTheStatisticsPanelAreForDevelopersOnly) {
    // The player's pass comes first, so a progress file saved by the developer's pass cannot be
    // mistaken for one saved by a player.
    for (bool developer : {false, true}) {
        SCOPED_TRACE(developer ? "developer" : "player");
        // Here only for its destructor, which turns the mode back on after each pass; the next
        // line replaces the value its constructor sets.
        AsAPlayer player;
        DeveloperMode::set(developer);
        newRun();
        ASSERT_TRUE(engine->loadSceneNow("Vignette"));
        frames(2);
        input().pressKey(Key::S);
        frames(1);
        input().releaseKey(Key::S);
        EXPECT_EQ(saved("VignetteDictionary.fun"), developer) << "S saves the progress";
        input().pressKey(Key::Escape);
        frames(2);
        input().releaseKey(Key::Escape);
        // On the real map Escape leads to the first scene in the list, while the debug handler in
        // the tests above leads to the map.
        EXPECT_EQ(engine->sceneName(), developer ? engine->sceneNameAt(0) : "Vignette");

        ASSERT_TRUE(engine->loadSceneNow("EndingScene"));
        frames(2);
        EXPECT_EQ(engine->find("EndingCanvas/Journey") != nullptr, developer)
            << "the statistics panel";
    }
}

TEST_F(DeveloperAidsInTheGame, SkippingThroughTheLoadingScreenLeavesItsLoadBehind) {
    ASSERT_TRUE(engine->loadSceneNow("MainMenu"));
    fingers(5);  // held from here on: one scene a frame
    // The frame run inside fingers() has already made the first skip, so the list starts with
    // LoadingScreen and not MainMenu. The test never calls Check itself: the game does so as its
    // frames run.
    std::vector<std::string> visited = {engine->sceneName()};
    // The limit of eight entries ends the loop if the skipping gets stuck before the last scene.
    while (visited.back() != "EndingScene" && visited.size() < 8) {
        frames(1);
        visited.push_back(engine->sceneName());
    }
    EXPECT_EQ(visited, (std::vector<std::string>{"LoadingScreen", "Vignette", "0_BedRoom",
                                                 "0_Bedroom", "EndingScene"}));
    // With the fingers up no further skip can happen, so a scene change in the next 30 frames
    // could only come from the load the loading screen had begun.
    for (int i = 0; i < 5; ++i)
        input().endTouch(10 + i, {100, 300});
    frames(30);
    EXPECT_EQ(engine->sceneName(), "EndingScene") << "the loading screen's load was cancelled";
}

// Starts the real program with and without the option and reads the state it dumps after three
// frames. Each pass has its own temporary folder for data and dump, so nothing is carried from one
// to the other.
TEST(DeveloperOption, TurnsDeveloperModeOnForTheRun) {
    for (bool developer : {false, true}) {
        SCOPED_TRACE(developer ? "--developer" : "without");
        TempFolder dir("nl-developer");
        std::string cmd = "SDL_VIDEODRIVER=offscreen '" + std::string(NL_GAME_EXE) +
                          "' --headless --scene EndingScene --frames 3 --data '" + dir.path() +
                          "' --dump '" + dir.file("dump.json") + "'" +
                          (developer ? " --developer" : "") + " > /dev/null 2>&1";
        // The program's output is thrown away, so its exit status is the first sign of trouble. It
        // is checked before the dump is opened.
        ASSERT_EQ(std::system(cmd.c_str()), 0);
        std::ifstream in(dir.file("dump.json"));
        nlohmann::json dump = nlohmann::json::parse(in);
        // Stays false when the panel is not in the dump at all. The developer's pass, which must
        // find it active, shows that the path is right.
        bool shown = false;
        for (const auto& o : dump["objects"])
            if (o["path"] == "EndingCanvas/Journey") shown = o["activeInScene"];
        EXPECT_EQ(shown, developer);
    }
}

// One touch turns off the colliders of the player, the dreamer and both nightmares. The portal is
// handed none of them and they stand away from it, so their tags are what mark them out.
TEST_F(DeveloperAids, ThePortalSwitchesTheCollidersAndTheNextTouchRestoresThem) {
    Player& p = livePlayer({0, 0});
    SceneObject& dreamer = triggerAt("Dreamer", {5, 5});
    dreamer.setTag("Dreamer");
    SceneObject& n1 = triggerAt("N1", {-5, 5});
    n1.setTag("Nightmare");
    SceneObject& n2 = triggerAt("N2", {-5, -5});
    n2.setTag("Nightmare");
    SceneObject& portalObject = triggerAt("Portal", {3, 0});
    auto& portal = portalObject.addComponent<PortalToNextLevel>();
    Collider* colliders[] = {p.playerCol.get(), dreamer.getComponent<Collider>(),
                             n1.getComponent<Collider>(), n2.getComponent<Collider>()};

    LogCapture log;
    moveTo(p.object(), {3, 0});
    steps(1);
    for (Collider* c : colliders)
        EXPECT_FALSE(c->enabled());
    // The two messages give the state before and after the switch, so the first says True although
    // the collider is off by now.
    EXPECT_TRUE(log.contains(LogLevel::Info, "Player get component.enabled is...True"));
    EXPECT_TRUE(log.contains(LogLevel::Info, "Player get component.enabled is NOW...False"));

    // The player's collider is off, so its second touch is made by hand.
    portal.onTriggerEnter(*p.playerCol);
    for (Collider* c : colliders)
        EXPECT_TRUE(c->enabled());
    portal.LoadNextLevel();
}

// Both readouts use two decimals, so 0.5 shows as 0.50. The physics has only two axes, and the 3d
// form fills in 0.00 for the third.
TEST_F(DeveloperAids, TheGravityReadout) {
    engine->system<PhysicsWorld>()->setGravity({0.5f, -9.81f});
    engine->createObject("Print").addComponent<DebugPrint>();
    LogCapture log;
    frames(1);
    EXPECT_TRUE(
        log.contains(LogLevel::Info, "Physics 2D gravity (0.50, -9.81) | 3d (0.50, -9.81, 0.00)"))
        << log.text();
}

}  // namespace
}  // namespace nl::test
