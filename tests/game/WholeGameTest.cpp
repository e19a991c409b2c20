/*
 * Plays the game from a fresh start to the first level of the pressure house, then starts it again
 * over the saves that run left. The steps depend on each other: the tutorial's end opens the
 * clouds, the gap lets the player reach the houses, and the unlocked door leads through the
 * bedroom to the win that names the next scene. The fixture's helpers do the steering and
 * clicking, while the test compares scenes, sounds, saved files and the log after each stage. The
 * second half relies on the first having finished the tutorial.
 */
#include <algorithm>
#include <functional>

#include "game/WholeGame.h"
#include "map/OpenableCloud.h"
#include "platform/ui/UIText.h"

namespace nl::test {
namespace {

TEST_F(WholeGame, FromTheFirstSceneThroughTheTutorialIntoTheFirstDreamAndBackAgain) {
    // ---- the first run, with nothing saved
    LogCapture quiet;
    // Zero is the time scale expected once the start menu has played its animation on an empty
    // save; the second run, over saved progress, expects 1 at the same point.
    startAndPlay(0);
    ASSERT_FALSE(bar.empty());
    EXPECT_FLOAT_EQ(bar.front(), 0.1f) << "the bar leads the load by a tenth";
    for (float f : bar)
        EXPECT_LE(f, 1.0f + 1e-5f);
    frame();  // a scene's music starts in its second frame, after its first picture
    EXPECT_TRUE(looping("title")) << "the tutorial's music";
    EXPECT_TRUE(brokenListeners().empty()) << ::testing::PrintToString(brokenListeners());
    // State 1 is the house whose door opens further down, state 0 the one that stays solid.
    EXPECT_EQ(gm().GetVignetteHouseLockState("House2_Pressure"), 1);
    EXPECT_EQ(gm().GetVignetteHouseLockState("House1_GoodBad"), 0);

    playTheTutorial();
    // Kept in a variable so that both iterators of the count belong to the same list.
    std::vector<std::string> sounds = played();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "star"), 8) << "one for each seed grown";
    EXPECT_TRUE(gm().TutorialCompletedWrapper.completed);
    EXPECT_TRUE(saved("TutorialCompleted.fun"));
    std::vector<OpenableCloud*> clouds = engine->findComponents<OpenableCloud>();
    // Has to stop the test on a mismatch, since clouds[0] is read below.
    ASSERT_EQ(clouds.size(), 2u);
    for (OpenableCloud* c : clouds)
        EXPECT_TRUE(c->opening);
    runUntil([&] { return clouds[0]->lerpTimer >= clouds[0]->lerpTime; }, 6);

    // Through the gap in the clouds; the locked house keeps the player out.
    Vec2 lockedDoor = at("House1_GoodBad/Door");
    for (Vec2 waypoint :
         {Vec2{4, 1}, Vec2{9, 0}, Vec2{14, 0}, lockedDoor - Vec2{3, 2}, lockedDoor - Vec2{0, 2}})
        ASSERT_TRUE(flyTo(waypoint, 0.6f)) << waypoint.x << ", " << waypoint.y;
    // Emptied so that the silence checked after the bump covers this flight alone, not the
    // tutorial's sounds.
    recorder->clearRequests();
    EXPECT_FALSE(flyTo(lockedDoor + Vec2{0, 0.6f}, 0.3f, 4)) << "the locked house is solid";
    // A player who had sunk part of the way into the wall would fail here, even without reaching
    // the door.
    EXPECT_LT(playerAt().y, houseFront("House1_GoodBad") - 0.3f)
        << "bumped against the house's front";
    EXPECT_TRUE(played().empty()) << "no door opened";
    EXPECT_TRUE(inScene("Vignette"));

    // The pressure house's door draws the player in and opens its bedroom.
    for (Vec2 waypoint : {Vec2{24, 2}, Vec2{18, 0}, Vec2{16, -3.5f}})
        ASSERT_TRUE(flyTo(waypoint, 0.6f));
    recorder->clearRequests();
    Vec2 door = at("House2_Pressure/Door");
    // The result is left unchecked because the door takes over the player; the sound and the new
    // scene decide.
    flyTo(door, 0.2f, 2);
    EXPECT_EQ(played().front(), "nightmarebubble");
    EXPECT_TRUE(runUntil([&] { return inScene("0_BedRoom"); }, 3));
    EXPECT_EQ(gm().sceneToLoad, "0_BedRoom");

    // The unhappy room: the star brings the player in, the dream bubble leads into the house.
    frame();
    // The second frame is needed before the loops are checked, as music starts only then.
    frame();
    EXPECT_TRUE(engine->find("UnhappyDreamer"));
    EXPECT_FALSE(engine->find("HappyDreamer"));
    EXPECT_FALSE(engine->find("OpenWindow"));
    EXPECT_TRUE(looping("pressurebedbg"));
    EXPECT_TRUE(looping("sleeping"));
    EXPECT_FALSE(playing("title"));
    EXPECT_FALSE(playing("vingette"));
    EXPECT_EQ(engine->findAllWithTag("Player").size(), 0u);
    EXPECT_TRUE(brokenListeners().empty()) << ::testing::PrintToString(brokenListeners());
    click("BedroomCanvas/StarButton");
    frame();
    ASSERT_TRUE(Player::ins);
    runUntil([&] { return Player::ins->playerRb->simulated(); }, 3);
    flyTo(at("UnhappyDreamer/DreamDoor"), 0.2f, 8);
    EXPECT_TRUE(runUntil([&] { return gm().gameState == GameManager::GameState::WIN; }, 3));
    EXPECT_EQ(gm().sceneToLoad, "P1_PressureWaves");
    EXPECT_TRUE(gm().NextLvl->activeFlag());
    SceneObject& title = GameManager::ins->NextLvl->transform().find("Panel/Title")->object();
    EXPECT_TRUE(title.activeFlag());
    EXPECT_EQ(title.transform().find("Text")->object().getComponent<UIText>()->text,
              "Into the dream");

    EXPECT_EQ(quiet.count(LogLevel::Warning) + quiet.count(LogLevel::Error), 0) << quiet.text();

    // Going on opens the house's first level.
    click("GameManager/NextLvlCanvas/Panel/Buttons/Next");
    EXPECT_TRUE(runUntil([&] { return inScene("P1_PressureWaves"); }, 1));

    // ---- the second run, over the saved files: no tutorial
    LogCapture second;
    // The capture above must already exist here, or messages logged while the run starts would
    // escape the count of loads.
    newRun();
    startAndPlay(1);
    int loads = 0;
    // Each entry adds 1 only if both texts stand in the same message, so loads of other files
    // don't count.
    for (const auto& e : second.entries())
        loads += e.message.find("Loaded") != std::string::npos &&
                 e.message.find("TutorialCompleted.fun") != std::string::npos;
    EXPECT_EQ(loads, 1) << "read once, at the start\n" << second.text();
    EXPECT_TRUE(looping("vingette"));
    EXPECT_FALSE(playing("title"));
    // Exact equality works because nothing has steered the player since the map opened.
    EXPECT_EQ(playerAt().x, at("SkipTutorialSpawn").x);
    EXPECT_EQ(playerAt().y, at("SkipTutorialSpawn").y);
    EXPECT_FALSE(engine->find("MapCanvas/TutorialUI")) << "no seed counter";
    EXPECT_TRUE(engine->findComponents<SeedGrow>().empty()) << "every seed is a flower";
    // At least one for each of the eight seeds grown in the first run.
    EXPECT_GE(engine->findAllWithTag("PurifyTrap").size(), 8u);
    for (OpenableCloud* c : engine->findComponents<OpenableCloud>())
        EXPECT_TRUE(c->opening);
}

}  // namespace
}  // namespace nl::test
