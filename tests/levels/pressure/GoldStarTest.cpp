#include <algorithm>
#include <cmath>

#include "levels/pressure/UnderwaterFixture.h"
#include "platform/physics/HingeJoint.h"

namespace nl::test {
namespace {

Underwater_GoldStar& goldStar(Engine& engine, const char* name) {
    return *engine.find(std::string("Stars/") + name)->getComponent<Underwater_GoldStar>();
}

// The first balloon handed over sets the swimming stars going: each swims along its own slanted
// axis at its speed and turns where its run ends, whichever way it was going.
TEST_F(UnderwaterTest, TheSwimmingStarSwimsAlongItsAxisAndTurnsAtTheEndsOfItsRun) {
    settle();
    Underwater_GoldStar& star = goldStar(*engine, "SwimLeft");
    Vec2 start = star.transform().position().xy();
    seconds(1);
    EXPECT_EQ(star.transform().position().xy(), start) << "still before the first balloon";

    auto balloons = freeBalloons();
    grab(*balloons[0]);
    handOver(*balloons[0]);
    ASSERT_TRUE(star.isMoving);
    Vec2 axis{std::cos(-15 * 3.1415927f / 180), std::sin(-15 * 3.1415927f / 180)};
    float stepLength = 2.5f * Time::kPhysicsStep;  // the scene's speed
    float left = start.x - 1.8f * axis.x, right = start.x + 1.8f * axis.x;
    float lowest = 1e9f, highest = -1e9f;
    int turns = 0;
    float was = 0;
    Vec2 p = star.transform().position().xy();
    for (int i = 0; i < 250; ++i) {  // five seconds: more than three lengths of the run
        steps(1);
        Vec2 now = star.transform().position().xy();
        Vec2 moved = now - p;
        ASSERT_NEAR(moved.length(), stepLength, 1e-4f) << "step " << i;
        ASSERT_NEAR(std::abs(Vec2::dot(moved, axis)), stepLength, 1e-4f) << "along its axis";
        float way = moved.x > 0 ? 1.0f : -1.0f;
        turns += was != 0 && way != was;
        was = way;
        lowest = std::min(lowest, now.x);
        highest = std::max(highest, now.x);
        p = now;
    }
    EXPECT_GE(turns, 3);
    EXPECT_NEAR(lowest, left, stepLength + 1e-3f) << "turns at the left end of its run";
    EXPECT_NEAR(highest, right, stepLength + 1e-3f) << "and at the right end";
}

// A star on a hinge stays still until its group is set going; then its motor turns it, and when it
// is stopped again its motor stops with it.
TEST_F(UnderwaterTest, AHingedStarTurnsByItsMotorOnlyWhileItIsMoving) {
    settle();
    struct Swing {
        const char* name;
        float motorSpeed;  // as the scene sets it, degrees a second
    };
    const Swing swings[] = {{"SwingLeft", 70}, {"SwingRight", -70}};
    auto joint = [&](const Swing& s) {
        return goldStar(*engine, s.name).getComponent<HingeJoint>();
    };
    for (const Swing& s : swings) {
        EXPECT_EQ(joint(s)->motor().motorSpeed, 0) << s.name << " still at the start";
        EXPECT_NEAR(joint(s)->jointSpeed(), 0, 5) << s.name;
    }

    auto balloons = freeBalloons();
    for (int i = 0; i < 2; ++i) {
        grab(*balloons[static_cast<std::size_t>(i)]);
        handOver(*balloons[static_cast<std::size_t>(i)]);
    }
    seconds(1);
    for (const Swing& s : swings) {
        SCOPED_TRACE(s.name);
        ASSERT_TRUE(goldStar(*engine, s.name).isMoving) << "the second balloon sets them going";
        EXPECT_EQ(joint(s)->motor().motorSpeed, s.motorSpeed) << "its own motor again";
        EXPECT_NEAR(joint(s)->jointSpeed(), s.motorSpeed, 5);
    }

    goldStar(*engine, "SwingLeft").MoveStar(false);
    seconds(1);
    EXPECT_EQ(joint(swings[0])->motor().motorSpeed, 0);
    EXPECT_NEAR(joint(swings[0])->jointSpeed(), 0, 5) << "stopped";
    EXPECT_NEAR(joint(swings[1])->jointSpeed(), -70, 5) << "the other turns on";
}

}  // namespace
}  // namespace nl::test
