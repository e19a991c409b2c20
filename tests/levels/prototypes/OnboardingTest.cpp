/*
 * Plays the tilt lesson in its own scene and checks its rules from the first frame to a win or a
 * loss. Each test lets a frame pass so the scene can start, then presses real buttons by their
 * path and reads the outcome from the scene, the game manager and the log. The flag that says the
 * lesson was explained is static and so outlives a test's engine, which is why the fixture clears
 * it on both sides. A time scale of 0 stands for the frozen world the start menu leaves, and the
 * lesson has to lift it itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SaveGameData.h"
#include "game/WholeGame.h"
#include "levels/prototypes/OnBoarding_playerBehavior.h"
#include "levels/prototypes/Onboarding_EnemyChasingPlayer.h"
#include "levels/prototypes/Onboarding_LevelManager.h"
#include "platform/render/SpriteRenderer.h"

namespace nl::test {
namespace {

// The tilt onboarding's own scene, opened directly, with the real templates and animations.
class Onboarding : public WholeGame {
protected:
    void SetUp() override {
        // Cleared before the base set-up, so that nothing in this run can see a flag left over
        // from a test that ran earlier in the same process.
        Onboarding_LevelManager::explained = false;
        WholeGame::SetUp();
    }
    void TearDown() override {
        WholeGame::TearDown();
        // Cleared once more after the game is gone, so that other fixtures also begin as a first
        // start.
        Onboarding_LevelManager::explained = false;
    }
    std::string firstScene() const override { return "TiltOnboarding"; }
    SceneObject* canvas() const { return engine->find("TiltOnboardingCanvas"); }
};

TEST_F(Onboarding, TheExplanationStaysOnAFirstStartAndStaysAwayOnceRestartedOrDone) {
    struct Case {
        const char* name;
        bool restarted, tutorialDone;
        bool shown;
    };
    for (const Case& c : {Case{"first start", false, false, true},
                          Case{"restarted from the pause panel", true, false, false},
                          Case{"tutorial saved as done", false, true, false}}) {
        SCOPED_TRACE(c.name);
        // Both reasons to skip the explanation are in place before the new run begins: one is a
        // static flag, the other is read from the save.
        GameManager::restarted = c.restarted;
        ASSERT_TRUE(SaveGameData::SaveVignetteTutorialCompleted({c.tutorialDone}));
        newRun();
        engine->time().setTimeScale(0);  // as the start menu leaves it
        LogCapture log;
        frame();
        EXPECT_EQ(canvas() != nullptr, c.shown);
        // A shown explanation keeps the world frozen at 0. A skipped one has to set the scale back
        // to 1, or the player would face a standing world with no button to start it.
        EXPECT_EQ(engine->time().timeScale(), c.shown ? 0 : 1);
        EXPECT_EQ(log.contains(LogLevel::Info, "Restarted"), !c.shown) << log.text();
    }
}

TEST_F(Onboarding, ThePausePanelHidesTheExplanationAndResumingLetsTheWorldGo) {
    engine->time().setTimeScale(0);
    frame();
    ASSERT_TRUE(canvas());
    click("GameManager/TiltSensiCanvas/SettingButton");
    EXPECT_FALSE(canvas());
    // Opening the pause panel counts as a restart, the same flag that keeps the explanation away
    // in the test above.
    EXPECT_TRUE(GameManager::restarted);
    click("GameManager/TiltSensiCanvas/SettingButton");  // the second press resumes
    EXPECT_EQ(engine->time().timeScale(), 1);
}

// The pull grows with the distance: none on the player, ten times as strong ten times as far.
TEST_F(Onboarding, TheChasersPullGrowsWithTheDistance) {
    frame();
    click("TiltOnboardingCanvas/Panel/Start");
    SceneObject* chaser = engine->find("Chaser");
    ASSERT_TRUE(chaser);
    Body* body = chaser->getComponent<Body>();
    // Without drag, the speed after one step comes from the pull alone and the ratio below holds.
    body->setLinearDrag(0);
    gm().UnPause();
    Vec2 player = playerAt();
    auto gainAt = [&](Vec2 offset) {
        body->setPosition(player + offset);
        // Body and transform are both moved, so that the distance is the same whichever of the two
        // is read during the step.
        chaser->transform().setPosition(Vec3(player + offset));
        body->setVelocity({0, 0});
        Player::ins->playerRb->setSimulated(false);  // the player holds still
        // Starting from rest, the velocity after a single step is just what the pull added in it.
        steps(1);
        return body->velocity();
    };
    EXPECT_EQ(gainAt({0, 0}).length(), 0);
    Vec2 near = gainAt({1, 0}), far = gainAt({10, 0});
    EXPECT_LT(near.x, 0) << "toward the player";
    // If one unit away gives a speed of -k, ten units away must give -10k, so the quotient is 10.
    EXPECT_NEAR(far.x / near.x, 10, 1e-3);
    EXPECT_NEAR(far.y, 0, 1e-5);
    EXPECT_FALSE(chaser->getComponent<SpriteRenderer>()->flipX) << "right of the player";
    gainAt({-3, 0});
    EXPECT_TRUE(chaser->getComponent<SpriteRenderer>()->flipX) << "left of the player";
}

TEST_F(Onboarding, TheHintGoesWhenAnythingMovesIntoItsTrigger) {
    frame();
    click("TiltOnboardingCanvas/Panel/Start");
    ASSERT_TRUE(engine->find("TiltHint"));
    SceneObject* chaser = engine->find("Chaser");
    Vec2 trigger = at("HintTrigger");
    // The chaser is used rather than the player, to show that the trigger does not ask who
    // entered.
    chaser->getComponent<Body>()->setPosition(trigger);
    chaser->transform().setPosition(Vec3(trigger));
    gm().UnPause();
    steps(2);
    EXPECT_FALSE(engine->find("TiltHint"));
    EXPECT_FALSE(engine->find("HintTrigger"));
}

TEST_F(Onboarding, WonWithTheShieldAndOnToTheLoadingScreen) {
    LogCapture log;
    engine->time().setTimeScale(0);  // as the start menu leaves it
    playTheOnboarding(true);
    EXPECT_EQ(gm().gameState, GameManager::GameState::WIN);
    EXPECT_TRUE(engine->find("OnboardingWinCanvas/Panel"));
    EXPECT_TRUE(engine->find("Player/Shield"));
    EXPECT_FALSE(engine->find("TiltHint")) << "the first tilt took the hint away";
    click("OnboardingWinCanvas/Panel/Box/GoOn");
    frame();
    EXPECT_TRUE(inScene("LoadingScreen"));
    EXPECT_EQ(gm().gameState, GameManager::GameState::RUNNING);
    EXPECT_TRUE(runUntil([&] { return inScene("Vignette"); }, 5));
    // The log was opened before the first frame, so this covers the lesson, the win and both scene
    // changes.
    EXPECT_EQ(log.count(LogLevel::Warning) + log.count(LogLevel::Error), 0) << log.text();
}

TEST_F(Onboarding, LostWithoutTheShieldAndTriedAgainWithoutTheExplanation) {
    engine->time().setTimeScale(0);
    playTheOnboarding(false);
    EXPECT_NE(gm().gameState, GameManager::GameState::WIN);
    EXPECT_FALSE(engine->find("OnboardingWinCanvas/Panel"));
    // The death count rises only some time after the loss, so the test waits for it before looking
    // at the reloaded scene.
    ASSERT_TRUE(runUntil([&] { return gm().DieTimes == 1; }, 5)) << "the death reloads the scene";
    frame();
    EXPECT_TRUE(inScene("TiltOnboarding"));
    EXPECT_FALSE(canvas()) << "explained once a run";
    EXPECT_EQ(engine->time().timeScale(), 1);
    // The reload brings the pick-up back, so the second try can be won.
    EXPECT_TRUE(engine->find("ShieldPickUp"));
}

TEST_F(Onboarding, ALossWithoutTheShieldSaysSoOverTheLessonBegunAgainAndThenGoes) {
    engine->time().setTimeScale(0);
    playTheOnboarding(false);
    const std::string line = "The nightmare was too strong. Pick up the shield first!";
    EXPECT_EQ(lossNote(), line) << "said at the loss";
    ASSERT_TRUE(runUntil([&] { return gm().DieTimes == 1; }, 5));
    frame();
    // The note has to outlive the scene it was first shown in, since the reload happens while it
    // is still up.
    EXPECT_EQ(lossNote(), line) << "still there once the lesson starts again";
    EXPECT_TRUE(runUntil([] { return lossNote().empty(); }, 6)) << "gone after a few seconds";
}

}  // namespace
}  // namespace nl::test
