/*
 * Checks how an enemy sees and pushes toward the player and how a dreamer patrols, in small scenes
 * made of bare objects instead of a loaded level. The sight tests make an enemy, then a live
 * player, advance physics by single steps, and judge the result by the enemy's sight line and body
 * velocity. A push chosen in one step moves the body in the next, so the number of steps between a
 * change and a reading matters. The patrol test runs whole frames and reads the dreamer's
 * position, direction and sprite flip.
 */
#include "game/GameTest.h"
#include "levels/goodbad/DreamerBehavior.h"
#include "levels/goodbad/EnemyVision.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"

namespace nl::test {
namespace {

// The laser level's watching shadow and sleepwalking dreamer, built from code.
class Watchers : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        gameManager();
    }
    // An enemy at the origin with its eye (child 0) and sight line; no drag, no gravity.
    EnemyVision& enemy(float range = 3, float push = 4) {
        SceneObject& o = engine->createObject("Enemy");
        Body& b = o.addComponent<Body>();
        // With no gravity, the velocity a test reads comes from the enemy's push or from what the
        // test set itself.
        b.setGravityScale(0);
        o.addComponent<CircleCollider>().setRadius(0.3f);
        SceneObject& eye = engine->createObject("Eye", &o);
        // The offset lets a test tell a line that starts at the eye from one that starts at the
        // body's centre.
        eye.transform().setLocalPosition({0, 0.1f, 0});
        eye.addComponent<LineRenderer>().setEnabled(false);
        auto& v = o.addComponent<EnemyVision>();
        v.AggroRange = range;
        v.ForceMagnitude = push;
        return v;
    }
    static bool lineShown(EnemyVision& e) { return e.VisionLine && e.VisionLine->enabled(); }
    static Vec2 velocity(EnemyVision& e) { return e.getComponent<Body>()->velocity(); }
};

TEST_F(Watchers, APlayerExactlyAtAggroRangeIsNotChasedAndAHairCloserIs) {
    EnemyVision& e = enemy(3);
    livePlayer({3, 0});
    steps(5);
    EXPECT_FALSE(lineShown(e));
    EXPECT_EQ(velocity(e), (Vec2{0, 0}));
    // The range is exclusive: at 3 with a range of 3 nothing happens, at 2.99 the chase begins.
    Player::ins->transform().setPosition({2.99f, 0, 0});
    steps(3);
    EXPECT_TRUE(lineShown(e));
    EXPECT_GT(velocity(e).x, 0) << "pushed toward the player";
    EXPECT_NEAR(e.VisionLine->position(1).x, Player::ins->transform().position().x, 1e-4f)
        << "the line ends on the player";
    EXPECT_NEAR(e.VisionLine->position(0).y, e.transform().position().y + 0.1f, 1e-4f)
        << "and starts at the eye";
}

TEST_F(Watchers, AWallBlocksTheSightAndHidesTheLine) {
    EnemyVision& e = enemy(5);
    livePlayer({3, 0});
    steps(2);
    ASSERT_TRUE(lineShown(e));
    SceneObject& wall = engine->createObject("Wall");
    wall.transform().setPosition({1.5f, 0, 0});
    wall.addComponent<BoxCollider>().setSize({0.3f, 3});
    // The earlier steps already pushed the enemy. Two more steps pass before the reference
    // velocity is read, so a push chosen before the wall stood is not counted against it.
    e.getComponent<Body>()->setVelocity({0, 0});
    steps(2);
    EXPECT_FALSE(lineShown(e));
    Vec2 before = velocity(e);
    steps(3);
    EXPECT_NEAR(velocity(e).x, before.x, 1e-5f) << "no push behind the wall";
}

// A slow enemy gets the extra push; one faster than a unit a second only the unit push.
TEST_F(Watchers, OnlyASlowEnemyGetsTheExtraPush) {
    EnemyVision& e = enemy(8, 4);
    livePlayer({6, 0});
    steps(1);  // its first frame: seen while standing, the slow push
    // The speed is set across the line to the player, so the enemy counts as fast while x still
    // measures only the push.
    e.getComponent<Body>()->setVelocity({0, 3});
    steps(1);  // the slow push acts; now fast, the unit push
    float slowGain = velocity(e).x;
    steps(1);
    float fastGain = velocity(e).x - slowGain;
    ASSERT_GT(slowGain, 0);
    // With a push of 4 the slow gain is 1 + 4 = 5 parts and the fast gain 1 part, hence one fifth.
    EXPECT_NEAR(fastGain / slowGain, 1.0f / 5.0f, 0.02f);
}

TEST_F(Watchers, ADreamerPatrolsBetweenItsBoundsFacingTheWayItWalks) {
    SceneObject& o = engine->createObject("Sleepwalker");
    o.transform().setPosition({-3, 1, 5});
    auto& sr = o.addComponent<SpriteRenderer>();
    auto& d = o.addComponent<DreamerBehavior>();
    d.MovingSpeed = 2;
    d.PatrolxLeast = -2;
    d.PatrolxMost = 2;
    d.MovingDir = -1;
    frames(1);
    EXPECT_EQ(d.MovingDir, 1) << "left of its bounds it turns right";
    EXPECT_TRUE(sr.flipX);
    EXPECT_EQ(o.transform().position().z, 0);
    EXPECT_EQ(o.transform().position().y, 1);
    float farthest = -10;
    // Long enough to reach the right bound and turn, yet short enough that the dreamer has not
    // turned again at the left one, or the flip check below would fail.
    for (int i = 0; i < 240; ++i) {
        frames(1);
        farthest = std::max(farthest, o.transform().position().x);
    }
    EXPECT_GE(farthest, 2);
    // The turn comes at the bound or just past it, so a small overshoot is allowed.
    EXPECT_LT(farthest, 2.1f);
    EXPECT_FALSE(sr.flipX) << "walking left again";

    d.MovingDir = 0;
    o.transform().setPosition({0.5f, 1, 0});
    frames(30);
    EXPECT_EQ(o.transform().position().x, 0.5f) << "between the bounds with no direction it stands";
}

}  // namespace
}  // namespace nl::test
