/*
 * Plays the star trial from its scatter to its win panel and checks the counter, the stopwatch and
 * the way back to the menu. The first frame scatters the stars, and tests that fly then wait until
 * the player's body is simulated. An autopilot steers the player into the stars, each touch adds
 * to the manager's count, and reaching the total wins the game. The labels are read as text, so
 * the tests see what a player would see.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/WholeGame.h"
#include "levels/prototypes/Trials01LevelManager.h"
#include "levels/prototypes/Trials01_CountPlayerCollision.h"

namespace nl::test {
namespace {

// The stopwatch is fed frames, 60 to the second: 7385 / 60 is 123.083, shown as 123.08, and 1 / 60
// is 0.0167, shown as 0.02. A whole second loses its decimals altogether.
TEST(StarTrialStopwatch, ReadsSecondsInHundredthsWithoutTrailingZeros) {
    struct Case {
        float frames;
        const char* text;
    };
    for (const Case& c : {Case{0, "Stopwatch: 0s"}, Case{90, "Stopwatch: 1.5s"},
                          Case{60, "Stopwatch: 1s"}, Case{1, "Stopwatch: 0.02s"},
                          Case{3, "Stopwatch: 0.05s"}, Case{7385, "Stopwatch: 123.08s"}})
        EXPECT_EQ(Trials01LevelManager::StopwatchText(c.frames), c.text) << c.frames;
}

// The star trial's scene, opened directly, with the real templates and animations.
class StarTrial : public WholeGame {
protected:
    std::string firstScene() const override { return "StarTrial"; }
    std::string text(const std::string& path) const {
        SceneObject* o = engine->find(path);
        // A missing label reads as "gone", so a comparison fails with a readable message instead
        // of a crash.
        return o ? o->getComponent<UIText>()->text : std::string("gone");
    }
    // Stars are found by the component that counts touches. The list is a fresh copy on every
    // call, so destroying stars while walking through it does not disturb the loop.
    std::vector<SceneObject*> stars() const {
        std::vector<SceneObject*> out;
        for (auto* c : engine->findComponents<Trials01_CountPlayerCollision>())
            out.push_back(&c->object());
        return out;
    }
    // Needs the trial's scene to be loaded, since the instance is dereferenced unchecked.
    Trials01LevelManager& trial() const { return *Trials01LevelManager::instance; }
};

TEST_F(StarTrial, ScattersThreeStarsOnWholePointsAndTheStopwatchRunsWhileTheGameDoes) {
    frame();
    EXPECT_EQ(text("StarTrialCanvas/Collected"), "0/3");
    ASSERT_EQ(stars().size(), 3u);
    for (SceneObject* s : stars()) {
        Vec3 p = s->transform().position();
        EXPECT_EQ(p.x, std::floor(p.x));
        EXPECT_EQ(p.y, std::floor(p.y));
        EXPECT_GE(p.x, -5);
        // The area runs from -5 up to but not including 5, so 4 is the last whole point.
        EXPECT_LE(p.x, 4);
        EXPECT_GE(p.y, -5);
        EXPECT_LE(p.y, 4);
        float scale = s->transform().localScale().x;
        EXPECT_GE(scale, 0.5f);
        EXPECT_LE(scale, 1.0f);
    }
    // With the frame above this makes 90 frames, and 90 / 60 is 1.5 seconds.
    frames(89);
    EXPECT_EQ(text("StarTrialCanvas/Stopwatch"), "Stopwatch: 1.5s");
    // Once the game is over the stopwatch must stand still: 30 more frames would otherwise bring
    // it to 2s.
    gm().GAMEOVER();
    frames(30);
    EXPECT_EQ(text("StarTrialCanvas/Stopwatch"), "Stopwatch: 1.5s") << "held";
}

TEST_F(StarTrial, NoStarsToScatterShowsNoughtOfNought) {
    SceneObject* manager = engine->find("StarTrialLevelManager");
    ASSERT_TRUE(manager);
    // Set before the first frame, as the stars are scattered in it.
    manager->getComponent<Trials01LevelManager>()->totalStars = 0;
    frame();
    EXPECT_EQ(text("StarTrialCanvas/Collected"), "0/0");
    EXPECT_TRUE(stars().empty());
    // Nought collected equals nought wanted, yet that must not count as a win.
    EXPECT_NE(gm().gameState, GameManager::GameState::WIN);
}

TEST_F(StarTrial, OneStarTouchedThreeTimesCompletesTheTrial) {
    frame();
    runUntil([&] { return Player::ins->playerRb->simulated(); }, 3);
    SceneObject* star = stars().front();
    for (SceneObject* other : stars())  // one star alone, away from the others' way
        if (other != star) engine->destroy(*other);
    // Read once before the flying starts, so every touch aims at the same point.
    Vec2 spot = star->transform().position().xy();
    for (int touch = 1; touch <= 3; ++touch) {
        PilotHand in(*engine);
        EXPECT_TRUE(runUntil(
            [&] {
                in.steer(spot, 0);
                // The count is of touches, not of different stars, which is how a single star can
                // bring it to three.
                return trial().starsCollected == touch;
            },
            8))
            << "touch " << touch;
        EXPECT_EQ(trial().starsCollected, touch);
        // The player has to leave the star before it can enter again. After the third touch the
        // trial is won and there is no need to fly out.
        if (touch < 3) {
            ASSERT_TRUE(flyTo(spot + Vec2{2.5f, 0}, 0.3f, 8)) << "out again";
        }
    }
    EXPECT_EQ(text("StarTrialCanvas/Collected"), "3/3");
    EXPECT_EQ(gm().gameState, GameManager::GameState::WIN);
}

TEST_F(StarTrial, CompletedByTheAutopilotAndBackToTheMenu) {
    LogCapture log;
    frame();
    runUntil([&] { return Player::ins->playerRb->simulated(); }, 3);
    std::vector<Vec2> spots;
    for (SceneObject* s : stars())
        spots.push_back(s->transform().position().xy());
    for (Vec2 spot : spots) {
        // A star brushed on the way to another also counts, so the trial may be won before the
        // last spot is reached.
        if (gm().gameState == GameManager::GameState::WIN) break;
        flyTo(spot, 0.1f, 10);
        frames(2);
    }
    EXPECT_EQ(gm().gameState, GameManager::GameState::WIN);
    EXPECT_EQ(text("StarTrialCanvas/Collected"), "3/3");
    std::string held = text("StarTrialCanvas/Stopwatch");
    frames(30);
    EXPECT_EQ(text("StarTrialCanvas/Stopwatch"), held);
    ASSERT_TRUE(engine->find("StarTrialCanvas/WinPanel"));
    click("StarTrialCanvas/WinPanel/Box/Back");
    frame();
    EXPECT_TRUE(inScene("MainMenu"));
    frames(10);
    // The win must not follow the player into the menu: the state is back to running there.
    EXPECT_EQ(gm().gameState, GameManager::GameState::RUNNING);
    EXPECT_EQ(log.count(LogLevel::Warning) + log.count(LogLevel::Error), 0) << log.text();
}

// Over many runs' seeds, the three stars start apart: never two on one point, where one would
// seem to be missing.
TEST_F(StarTrial, TheThreeStarsStartApartWhateverTheSeed) {
    int together = 0;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        ASSERT_TRUE(engine->loadSceneNow("StarTrial"));
        // Reseeded after the load and before the frame that scatters, so that the seed alone
        // decides where the stars fall.
        engine->random().reseed(seed);
        frame();
        std::vector<SceneObject*> all = stars();
        ASSERT_EQ(all.size(), 3u);
        // Each pair is compared once: three stars make three pairs, 600 over all the seeds.
        for (std::size_t i = 0; i < all.size(); ++i)
            for (std::size_t j = i + 1; j < all.size(); ++j)
                if (Vec3::distance(all[i]->transform().position(), all[j]->transform().position()) <
                    2)  // a star is about one across
                    ++together;
    }
    EXPECT_EQ(together, 0) << "pairs of stars too close to tell apart";
}

TEST_F(StarTrial, TheWinPanelSaysHowLongTheTrialTook) {
    frame();
    runUntil([&] { return Player::ins->playerRb->simulated(); }, 3);
    for (SceneObject* s : stars()) {
        if (gm().gameState == GameManager::GameState::WIN) break;
        flyTo(s->transform().position().xy(), 0.1f, 10);
        frames(2);
    }
    ASSERT_EQ(gm().gameState, GameManager::GameState::WIN);
    std::string held = text("StarTrialCanvas/Stopwatch");
    ASSERT_TRUE(engine->find("StarTrialCanvas/WinPanel"));
    // Cuts the bare number out of the stopwatch: "Stopwatch: " is 11 characters and the final "s"
    // one more, so "Stopwatch: 1.5s" with its 15 characters leaves 3, "1.5".
    EXPECT_EQ(text("StarTrialCanvas/WinPanel/Box/Time"),
              "You caught them all in " + held.substr(11, held.size() - 12) + " seconds!")
        << "the stopwatch read " << held;
}

}  // namespace
}  // namespace nl::test
