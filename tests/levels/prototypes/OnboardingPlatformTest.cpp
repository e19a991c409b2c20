#include <gtest/gtest.h>

#include <string>

#include "game/WholeGame.h"
#include "levels/prototypes/Onboarding_LevelManager.h"

namespace nl::test {
namespace {

// The tilt lesson as a first start reaches it: from the start menu's play button, through the
// explanation, into the room with its two moving platforms.
class OnboardingPlatforms : public WholeGame {
protected:
    void SetUp() override {
        Onboarding_LevelManager::explained = false;
        WholeGame::SetUp();
    }
    void TearDown() override {
        WholeGame::TearDown();
        Onboarding_LevelManager::explained = false;
    }
    void intoTheLesson() {
        frame();
        runUntil([] { return false; }, 5);  // the start menu's animation
        click("Menu/Play");
        frame();
        ASSERT_TRUE(inScene("TiltOnboarding")) << "a first start plays the tilt lesson";
        frame();
        click("TiltOnboardingCanvas/Panel/Start");
        ASSERT_TRUE(runUntil(playerMayMove, 3));
    }
};

struct PlatformCase {
    const char* platform;
    Vec2 approach;  // a point beside the platform to fly in from
    float push;     // the velocity it gives along x
    const char* said;
};

TEST_F(OnboardingPlatforms, EachPlatformSendsThePlayerOnItsWay) {
    intoTheLesson();
    // The chaser is sent to the far corner: here only the platforms decide.
    SceneObject* chaser = engine->find("Chaser");
    ASSERT_NE(chaser, nullptr);
    const PlatformCase cases[] = {{"Platforms/ToTheRight", {0, 1.2f}, 6, "MovingRight"},
                                  {"Platforms/ToTheLeft", {0, -1.2f}, -6, "MovingLeft"}};
    for (const PlatformCase& c : cases) {
        SCOPED_TRACE(c.platform);
        chaser->getComponent<Body>()->setPosition({9.5f, -5});
        Vec2 platform = at(c.platform);
        ASSERT_TRUE(flyTo(platform + c.approach, 0.3f, 10));
        LogCapture log;
        PilotHand pilot(*engine);
        ASSERT_TRUE(runUntil(
            [&] {
                pilot.steer(platform, 0);
                return log.contains(LogLevel::Info, c.said);
            },
            3))
            << "the player lands on it";
        pilot.lieFlat();
        Vec2 v = Player::ins->playerRb->velocity();
        EXPECT_FLOAT_EQ(v.x, c.push) << "sent on at the platform's speed";
        EXPECT_FLOAT_EQ(v.y, 0);
        float x0 = playerAt().x;
        seconds(0.25f);
        EXPECT_GT((playerAt().x - x0) * c.push, 0.5f) << "and on it goes";
    }
}

}  // namespace
}  // namespace nl::test
