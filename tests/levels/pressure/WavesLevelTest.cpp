/*
 * Plays the pressure waves from the bedroom through a win, a loss and a restart, with an autopilot
 * doing the flying. Each test enters from the bedroom, picks up the shield and then polls the game
 * until a condition holds or a time limit runs out. Progress is read from the static CheckPoint
 * and EnemyKilled, which belong to no single manager object and so can be compared across a
 * reload. A loss has to keep the wave reached, while a restart from the pause panel has to go back
 * to the first.
 */
#include <algorithm>

#include "actors/Dreamer.h"
#include "camera/LevelTransitionManager.h"
#include "levels/pressure/WavesFixture.h"
#include "platform/anim/Animator.h"
#include "platform/ui/UIText.h"

namespace nl::test {
namespace {

// The pressure waves played from the pressure bedroom, by an autopilot that tilts the phone.
class WavesLevel : public WavesTest {
protected:
    std::string firstScene() const override { return "0_BedRoom"; }

    // Hunts books until the condition holds; false if it did not within the time.
    bool huntUntil(const std::function<bool()>& done, float seconds) {
        // The hunter lives for one call, and rest() is called on success and on timeout alike. The
        // lambda steers before it asks whether the condition holds, so every poll includes a hunt.
        BookHunter hunter(*engine);
        bool ok = runUntil(
            [&] {
                hunter.hunt();
                return done();
            },
            seconds);
        hunter.rest();
        return ok;
    }
    // Counts exact name matches in the recorded sounds. A test that wants a count for one stretch
    // of play clears the recorder's requests at the start of that stretch.
    int soundCount(const char* name) const {
        std::vector<std::string> sounds = played();
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), name));
    }
};

// The three waves hold 3, 6 and 16 books, which gives the 25 burst sounds expected at the end.
TEST_F(WavesLevel, TheAutopilotBurstsAllTwentyFiveBooksAndWins) {
    enterFromTheBedroom();
    ASSERT_TRUE(LevelTransitionManager::Instance());
    EXPECT_TRUE(LevelTransitionManager::Instance()->Transitioning())
        << "the glide from the bedroom";
    frame();  // a scene's music starts in its second frame, after its first picture
    EXPECT_TRUE(looping("bookbg"));
    EXPECT_FALSE(playing("pressurebedbg")) << "the bedroom's music stops on leaving";
    recorder->clearRequests();
    flyIntoTheShield();
    // Starts far above any real distance, so the first shelf measured replaces it.
    float closest = 1e9f;
    Vec2 dreamer = at("Center");
    ASSERT_TRUE(huntUntil(
        [&] {
            // The gap is sampled on every poll, since the shelves close in and are pushed back
            // during play. A shelf that find() does not return is skipped.
            for (const char* w : {"LeftWall", "RightWall"})
                if (SceneObject* o = engine->find(w))
                    closest = std::min(closest, std::abs(o->transform().position().x - dreamer.x));
            return manager().Win;
        },
        240))
        << "wave " << PressureLevelManager::CheckPoint + 1 << ", "
        << PressureLevelManager::EnemyKilled << " books";
    EXPECT_EQ(soundCount("bookdies"), 25);
    frame();
    EXPECT_TRUE(engine->findAllWithTag("Enemy_Pressure").empty()) << "no book is left behind";
    EXPECT_GT(closest, 3) << "the shelves never reached the circling books";
    // The left shelf closes in with a positive speed and the right one with a negative speed, so
    // these flipped signs mean that both now move outwards.
    EXPECT_LT(wall("LeftWall").Speed, 0);
    EXPECT_GT(wall("RightWall").Speed, 0);
    float leftBefore = at("LeftWall").x;
    ASSERT_TRUE(
        runUntil([&] { return GameManager::ins->gameState == GameManager::GameState::WIN; }, 4));
    EXPECT_LT(at("LeftWall").x, leftBefore) << "the shelves move apart";
    EXPECT_EQ(GameManager::ins->sceneToLoad, "P2_Underwater");
    EXPECT_TRUE(GameManager::ins->NextLvl->activeFlag());
    SceneObject& title = GameManager::ins->NextLvl->transform().find("Panel/Title")->object();
    EXPECT_TRUE(title.activeFlag());
    EXPECT_EQ(title.transform().find("Text")->object().getComponent<UIText>()->text,
              "The pressure eases");
    EXPECT_EQ(GameManager::ins->GetVignetteData("House2_Pressure")->miniLevel, 1);
    EXPECT_TRUE(saved("VignetteDictionary.fun"));
    // Winning clears the checkpoint, so the next run does not begin in the third wave.
    EXPECT_EQ(PressureLevelManager::CheckPoint, 0);
}

TEST_F(WavesLevel, ABookThatReachesTheDreamerEatsItAndTheLevelReloadsAtTheWaveReached) {
    enterFromTheBedroom();
    flyIntoTheShield();
    ASSERT_TRUE(huntUntil([] { return PressureLevelManager::CheckPoint == 1; }, 90));
    ASSERT_TRUE(huntUntil([] { return PressureLevelManager::EnemyKilled == 2; }, 30));
    steps(1);
    EXPECT_EQ(text("Canvas/Counter/Books"), "2/6") << "two books of the second wave burst";
    // The player stays in a corner and lets the books come.
    ASSERT_TRUE(flyTo({-8, 4.4f}, 0.4f, 6));
    recorder->clearRequests();
    // Kept only to compare addresses. Once the instance differs from it, the level has been
    // reloaded and this manager must not be used.
    PressureLevelManager* first = &manager();
    SceneObject* dreamer = engine->find("Dreamer");
    bool dreamerGone = false, playerSad = false;
    ASSERT_TRUE(runUntil(
        [&] {
            // The old scene's objects are read only while its manager is still the current one,
            // because the dreamer pointer belongs to that scene.
            if (PressureLevelManager::instance.get() == first) {
                // Both flags latch, as the eaten dreamer and the sad player can be seen only for a
                // while before the reload replaces them.
                dreamerGone = dreamerGone || !dreamer->activeFlag();
                playerSad = playerSad || Player::ins->PlayerAnimator->currentState() == "Sad";
            }
            return PressureLevelManager::instance.get() != first;
        },
        30))
        << "the level reloads";
    EXPECT_TRUE(inScene("P1_PressureWaves"));
    EXPECT_GE(soundCount("dreamerdeath"), 1);
    EXPECT_TRUE(dreamerGone) << "eaten";
    EXPECT_TRUE(playerSad);
    // The wave reached outlives the reload, but the count of books burst within it does not: 2/6
    // before, 0/6 after.
    EXPECT_EQ(PressureLevelManager::CheckPoint, 1);
    steps(2);
    EXPECT_EQ(text("Canvas/Counter/Wave"), "Wave: 2/3");
    EXPECT_EQ(text("Canvas/Counter/Books"), "0/6") << "the wave's books count from nought again";
    flyIntoTheShield();
    EXPECT_TRUE(wave(1)->activeFlag());
    EXPECT_FALSE(wave(0)->activeFlag());
    EXPECT_EQ(books(1).size(), 6u);
}

TEST_F(WavesLevel, ThePausePanelsRestartInTheThirdWaveStartsAgainAtTheFirst) {
    enterFromTheBedroom();
    flyIntoTheShield();
    ASSERT_TRUE(huntUntil(
        [] {
            // Waiting for at least one burst book in the third wave means that both the wave and
            // the book count have something to lose when Restart is clicked.
            return PressureLevelManager::CheckPoint == 2 && PressureLevelManager::EnemyKilled > 0;
        },
        150));
    steps(1);
    EXPECT_EQ(text("Canvas/Counter/Wave"), "Wave: 3/3");
    ASSERT_TRUE(engine->find("GameManager/TiltSensiCanvas/SettingButton"))
        << "a played scene pauses";
    click("GameManager/TiltSensiCanvas/SettingButton");
    frame();
    PressureLevelManager* before = &manager();
    click("GameManager/TiltSensiCanvas/PausePanel/Card/Restart");
    ASSERT_TRUE(runUntil([&] { return PressureLevelManager::instance.get() != before; }, 1));
    EXPECT_TRUE(inScene("P1_PressureWaves"));
    steps(2);
    EXPECT_EQ(text("Canvas/Counter/Wave"), "Wave: 1/3");
    EXPECT_EQ(text("Canvas/Counter/Books"), "0/3");
    flyIntoTheShield();
    EXPECT_TRUE(wave(0)->activeFlag()) << "the first wave again";
    // Index 2 is the third wave, the one that was running when the level was restarted.
    EXPECT_FALSE(wave(2)->activeFlag());
    EXPECT_EQ(books(0).size(), 3u);
}

}  // namespace
}  // namespace nl::test
