/*
 * Checks small behaviours that move, hide, remove or shake things, each on an object built from
 * code and advanced by whole frames. Expected values are worked out from the frame count and the
 * component's settings, so the number of steps before each check matters. Behaviours that react to
 * touch get a first step alone, and the object that touches them is added afterwards. Vibrations
 * are counted on the engine's input device, which starts at zero for each test.
 */
#include <cmath>
#include <numbers>
#include <string>

#include "actors/ActorsFixture.h"
#include "actors/Float_Animation.h"
#include "actors/FollowingElfs.h"
#include "actors/InvisibleBorder.h"
#include "actors/ParticlesSelfDestory.h"
#include "actors/Rotation_Animation.h"
#include "actors/VibrateOnCollision.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "support/CaseName.h"

namespace nl::test {
namespace {

class Effects : public ActorsTest {};

TEST_F(Effects, FloatSpinsAndBobsOnScaledTime) {
    SceneObject& o = engine->createObject("Float");
    o.transform().setLocalPosition({2, 3, 1});
    auto& f = o.addComponent<Float_Animation>();
    steps(1);
    EXPECT_EQ(f.posOffset, (Vec3{2, 3, 1}));
    // The height is compared with a sine of physics time around the starting height of 3: at t =
    // 0.5 s the sine is 1 and y is 3.5, at t = 1 s it is back at 3. The other two coordinates must
    // not move at all, hence the exact comparison.
    for (int frame = 0; frame < 37; ++frame) {
        steps(1);
        auto t = static_cast<float>(engine->time().physicsTime());
        Vec3 p = o.transform().localPosition();
        ASSERT_NEAR(p.y, 3 + 0.5f * std::sin(t * std::numbers::pi_v<float>), 1e-4f);
        ASSERT_EQ(p.x, 2);
        ASSERT_EQ(p.z, 1);
    }
    // The spin is 15 degrees a second over 38 steps of 0.02 s, the one before the loop and the 37
    // in it: 11.4 degrees.
    EXPECT_NEAR(o.transform().angle(), 15 * 0.02f * 38, 1e-2f);

    Vec3 held = o.transform().localPosition();
    float angle = o.transform().angle();
    // At time scale 0 frames still run but scaled time stands still, so both the height and the
    // angle must keep their exact values.
    engine->time().setTimeScale(0);
    steps(10);
    EXPECT_EQ(o.transform().localPosition(), held);
    EXPECT_EQ(o.transform().angle(), angle);
}

// The trigger flag decides whether the meeting arrives as an overlap or as a collision; the player
// has to stop the float in both ways.
struct TouchCase {
    const char* name;
    bool disableOnPlayerTouch;
    std::string tag;
    bool trigger;
    bool keepsFloating;
};
NL_CASE_PRINTS_ITS_NAME(TouchCase)

class FloatTouched : public ActorsTest, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(FloatTouched, StopsOnlyForThePlayerWhenAsked) {
    const TouchCase& c = GetParam();
    SceneObject& o = actor("Float", "Untagged", {0, 0}, BodyType::Kinematic, c.trigger, 0.5f);
    auto& f = o.addComponent<Float_Animation>();
    f.disableOnPlayerTouch = c.disableOnPlayerTouch;
    f.amplitude = 0;  // it stays in touch with what it meets
    steps(1);
    actor("Toucher", c.tag, {0.3f, 0}, BodyType::Dynamic);
    steps(2);
    EXPECT_EQ(f.isFloating, c.keepsFloating);
    Vec3 p = o.transform().localPosition();
    float angle = o.transform().angle();
    steps(5);
    // With no amplitude the place is the same whether or not it floats, so this only shows that
    // the touch did not push it. The angle is what tells a stopped float from a running one.
    EXPECT_EQ(o.transform().localPosition(), p);
    EXPECT_EQ(o.transform().angle() == angle, !c.keepsFloating);
}

INSTANTIATE_TEST_SUITE_P(Actors, FloatTouched,
                         ::testing::Values(TouchCase{"player_collision", true, "Player", false,
                                                     false},
                                           TouchCase{"player_trigger", true, "Player", true, false},
                                           TouchCase{"not_asked", false, "Player", false, true},
                                           TouchCase{"someone_else", true, "Enemy", true, true}));

// The turn is a fixed amount per frame, whatever the frame's length or the time scale: 10 degrees
// at the start plus three frames of 2 gives 16. Scaling by time would give another result for the
// long frame and nothing for the frozen one.
TEST_F(Effects, RotationCountsFramesEvenWhenFrozen) {
    SceneObject& o = engine->createObject("Spinner");
    o.transform().setLocalAngle(10);
    o.addComponent<Rotation_Animation>().speed = 2;
    engine->runFrame(1.0f / 60);
    engine->runFrame(1.0f / 10);
    engine->time().setTimeScale(0);
    engine->runFrame(1.0f / 60);
    EXPECT_NEAR(o.transform().localAngle(), 16, 1e-3f);
}

struct ParticleCase {
    const char* name;
    bool hasSystem;
    bool looping;
    bool destroyed;
};
NL_CASE_PRINTS_ITS_NAME(ParticleCase)

class ParticleEnd : public ActorsTest, public ::testing::WithParamInterface<ParticleCase> {};

TEST_P(ParticleEnd, RemovesTheEffectOnceItHasFinished) {
    const ParticleCase& c = GetParam();
    SceneObject& o = engine->createObject("Effect");
    if (c.hasSystem) {
        auto& ps = o.addComponent<ParticleSystem>();
        ps.looping = c.looping;
        ps.duration = 0.2f;
        ps.startLifetime = 0.3f;
    }
    o.addComponent<ParticlesSelfDestory>();
    // The reference turns empty when its object is destroyed, so the test can ask about the effect
    // without touching a dead object.
    Ref<SceneObject> ref = &o;
    steps(10);  // 0.2 s: still emitting or its particles alive
    EXPECT_TRUE(ref);
    // The total is now 60 steps, or 1.2 s. A one-shot system emits for 0.2 s and its last particle
    // lives 0.3 s more, so it is over by about 0.5 s; a looping one never ends, and an object
    // without a system is left alone.
    steps(50);
    EXPECT_EQ(!ref, c.destroyed);
}

INSTANTIATE_TEST_SUITE_P(Actors, ParticleEnd,
                         ::testing::Values(ParticleCase{"one_shot", true, false, true},
                                           ParticleCase{"looping", true, true, false},
                                           ParticleCase{"no_system", false, false, false}));

struct FollowCase {
    const char* name;
    float lerpSpeed;
    Vec3 after;  // from (0, 0, 5) toward a target at (4, -2, 3), after one frame
};
NL_CASE_PRINTS_ITS_NAME(FollowCase)

class Follow : public ActorsTest, public ::testing::WithParamInterface<FollowCase> {};

// The speed is the share of the gap closed in one frame, held between 0 and 1: 0.5 goes from (0,
// 0) to (2, -1), while 3 lands on the target rather than past it and -1 does not back away. Depth
// ends at 0, neither the elf's own 5 nor the target's 3.
TEST_P(Follow, ClosesItsShareOfTheGapInThePlane) {
    SceneObject& target = engine->createObject("Target");
    target.transform().setPosition({4, -2, 3});
    SceneObject& o = engine->createObject("Elf");
    o.transform().setPosition({0, 0, 5});
    auto& f = o.addComponent<FollowingElfs>();
    f.FollowingPos = &target;
    f.LerpSpeed = GetParam().lerpSpeed;
    steps(1);
    Vec3 p = o.transform().position();
    EXPECT_NEAR(p.x, GetParam().after.x, 1e-5f);
    EXPECT_NEAR(p.y, GetParam().after.y, 1e-5f);
    EXPECT_EQ(p.z, 0);
}

INSTANTIATE_TEST_SUITE_P(Actors, Follow,
                         ::testing::Values(FollowCase{"snaps", 1, {4, -2, 0}},
                                           FollowCase{"stays", 0, {0, 0, 0}},
                                           FollowCase{"half", 0.5f, {2, -1, 0}},
                                           FollowCase{"clamped_above", 3, {4, -2, 0}},
                                           FollowCase{"clamped_below", -1, {0, 0, 0}}));

TEST_F(Effects, InvisibleBorderHidesItsSpriteButStillBlocks) {
    // Without a body the wall is scenery, so the player's dynamic body is what makes the contact
    // happen.
    SceneObject& wall = actor("Wall", "Untagged", {0, 0}, std::nullopt);
    auto& sprite = wall.addComponent<SpriteRenderer>();
    wall.addComponent<InvisibleBorder>();
    wall.addComponent<VibrateOnCollision>();
    steps(1);
    EXPECT_EQ(sprite.color, Color::clear());
    actor("Player", "Player", {0.4f, 0}, BodyType::Dynamic);
    steps(1);
    EXPECT_EQ(vibrations(), 1) << "the wall's collider still meets the player";
}

TEST_F(Effects, VibratesOnlyForThePlayer) {
    SceneObject& bumper = actor("Bumper", "Untagged", {0, 0}, std::nullopt);
    bumper.addComponent<VibrateOnCollision>();
    steps(1);
    actor("Rock", "Enemy", {0.4f, 0}, BodyType::Dynamic);
    // This one has the player's tag but is a trigger, so it overlaps the bumper without colliding.
    // Together with the rock it shows that both the tag and a real collision are needed.
    actor("Ghost", "Player", {-0.4f, 0}, BodyType::Dynamic, true);
    steps(2);
    EXPECT_EQ(vibrations(), 0);
    actor("Player", "Player", {0, 0.4f}, BodyType::Dynamic);
    steps(2);
    EXPECT_EQ(vibrations(), 1);
}

}  // namespace
}  // namespace nl::test
