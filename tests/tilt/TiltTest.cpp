/*
 * Checks the chain from a phone's acceleration reading to steering, gravity and the player's
 * velocity. A reading put into Input becomes steering when TiltSensitivityUI updates, in a frame
 * or by a direct call; GravityController shapes that steering into the physics world's gravity,
 * and PlayerController adds it to the body's velocity. The steering follows a reading only at an
 * update, so the order is reading, update, then the physics step whose result is checked.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Paths.h"
#include "platform/input/Input.h"
#include "platform/physics/Body.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/SpriteRenderer.h"
#include "support/CaseName.h"
#include "support/EngineTest.h"
#include "support/TempDataFolder.h"
#include "tilt/GravityController.h"
#include "tilt/HelperFunctions.h"
#include "tilt/InputHandler.h"
#include "tilt/PlayerController.h"
#include "tilt/TiltSensitivityUI.h"

namespace nl {
namespace {

constexpr float kHalfPi = 1.5707964f;

// A reading that gives exactly this steering at the default sensitivity, where the value is the
// angle.
Vec3 readingFor(float x, float y) {
    // The steering is the arc sine of a component, which the sine here cancels: 0.4 goes in as
    // 0.3894 and comes out as 0.4. The reading is not scaled to unit length first, so z can stay
    // at -1.
    return {std::sin(x), std::sin(y), -1};
}

class TiltTest : public test::EngineTest {
protected:
    void SetUp() override {
        engine = std::make_unique<Engine>();
        settings = &engine->createObject("TiltSettings").addComponent<TiltSensitivityUI>();
        // The settings read their files at their first frame, so it has to pass before a test
        // changes settings->data.
        engine->runFrame(1 / 60.f);
    }
    void tilt(Vec3 reading) {
        engine->system<Input>()->setAcceleration(reading);
        settings->UpdateSteering(reading);
    }
    test::TempDataFolder data{"nl-tilt"};
    TiltSensitivityUI* settings = nullptr;
};

struct SteeringCase {
    const char* name;
    Vec3 reading;
    bool upright;
    float linearX, linearY, quadraticX, cubicX;
};
NL_CASE_PRINTS_ITS_NAME(SteeringCase)

class Steering : public TiltTest, public ::testing::WithParamInterface<SteeringCase> {};

TEST_P(Steering, FollowsTheCurves) {
    const auto& c = GetParam();
    settings->data.HoldingUprightEnabled = c.upright;
    tilt(c.reading);
    EXPECT_NEAR(TiltSensitivityUI::LinearX(), c.linearX, 1e-4);
    EXPECT_NEAR(TiltSensitivityUI::LinearY(), c.linearY, 1e-4);
    EXPECT_NEAR(TiltSensitivityUI::QuadraticX(), c.quadraticX, 1e-4);
    EXPECT_NEAR(TiltSensitivityUI::CubicX(), c.cubicX, 1e-4);
}

// A component of 0.5 gives asin 0.5 = 0.5236, whose square is 0.2742 and cube 0.1435; the square
// keeps the sign, so left mirrors right. 0.9 would give 1.1198 and is cut to 1, while 1.7 and -3,
// which have no arc sine, still end at 1 and -1. Holding upright shifts y alone, by 70 / 90 =
// 0.7778.
INSTANTIATE_TEST_SUITE_P(
    Tilt, Steering,
    ::testing::Values(
        SteeringCase{"flat", {0, 0, -1}, false, 0, 0, 0, 0},
        SteeringCase{"flat_holding_upright", {0, 0, -1}, true, 0, 0.7778f, 0, 0},
        SteeringCase{"thirty_degrees_right", {0.5f, 0, -1}, false, 0.5236f, 0, 0.2742f, 0.1435f},
        SteeringCase{"thirty_degrees_left", {-0.5f, 0, -1}, false, -0.5236f, 0, -0.2742f, -0.1435f},
        SteeringCase{"steep_is_clamped", {0.9f, 0, -1}, false, 1, 0, 1, 1},
        SteeringCase{"shake_beyond_one_is_clamped", {1.7f, -3, 0}, false, 1, -1, 1, 1}));

TEST_F(TiltTest, SteeringIsComputedEveryFrameEvenWhenTimeStandsStill) {
    engine->time().setTimeScale(0);
    engine->system<Input>()->setAcceleration({0.5f, 0, -1});
    engine->runFrame(1 / 60.f);
    EXPECT_NEAR(TiltSensitivityUI::LinearX(), 0.5236f, 1e-4);
}

TEST_F(TiltTest, NeutralAngleIsClampedAndSetsTheFactor) {
    settings->SetNeutralPhoneAngle(120);
    EXPECT_FLOAT_EQ(settings->data.NeutralPhoneAngle, 90);
    EXPECT_FLOAT_EQ(settings->tiltAdjustmentFactor, 1);
    settings->SetNeutralPhoneAngle(-5);
    EXPECT_FLOAT_EQ(settings->data.NeutralPhoneAngle, 0);
    EXPECT_FLOAT_EQ(settings->tiltAdjustmentFactor, 0);
    // Map runs on along its line outside the range, so the limits of 0 and 90 degrees above have
    // to come from SetNeutralPhoneAngle.
    EXPECT_FLOAT_EQ(HelperFunctions::Map(5, 0, 10, 100, 200), 150);
    EXPECT_FLOAT_EQ(HelperFunctions::Map(-5, 0, 10, 100, 200), 50);  // no clamping
}

struct GravityCase {
    const char* name;
    GravityController::GravityType type;
    bool on;
    float steerX, steerY;
    Vec2 gravity;
};
NL_CASE_PRINTS_ITS_NAME(GravityCase)

class Gravity : public TiltTest, public ::testing::WithParamInterface<GravityCase> {};

TEST_P(Gravity, FollowsTheTiltShapedByType) {
    const auto& c = GetParam();
    auto& g = engine->createObject("Gravity").addComponent<GravityController>();
    g.gravityType = c.type;
    g.tiltGravityIsOn = c.on;
    engine->system<Input>()->setAcceleration(readingFor(c.steerX, c.steerY));
    // Two frames of one physics step each: the first turns the reading into steering, so the
    // second is sure to run with it.
    engine->runFrame(0.02f);
    engine->runFrame(0.02f);
    Vec2 got = engine->system<PhysicsWorld>()->gravity();
    EXPECT_NEAR(got.x, c.gravity.x, 1e-3);
    EXPECT_NEAR(got.y, c.gravity.y, 1e-3);
}

using GT = GravityController::GravityType;
// Full steering is worth 30. Basic gives 0.5 * 30 = 15; bounds multiplies by its gain first, 0.4 *
// 3 * 30 = 36; cubic takes three times the cube, 3 * 0.125 * 30 = 11.25. Switched off, the
// steering is ignored.
INSTANTIATE_TEST_SUITE_P(
    Tilt, Gravity,
    ::testing::Values(
        GravityCase{"off_points_down", GT::basic, false, 0.7f, 0.3f, {0, -30}},
        GravityCase{"flat_basic", GT::basic, true, 0, 0, {0, 0}},
        GravityCase{"bounds_small_and_middle", GT::bounds, true, 0.05f, -0.25f, {0, -15}},
        GravityCase{"bounds_large_and_small", GT::bounds, true, 0.4f, 0.15f, {36, 5.4f}},
        GravityCase{"cubic", GT::cubic, true, 0.5f, -1, {11.25f, -90}},
        GravityCase{
            "exponential_quad_is_basic", GT::exponentialQuad, true, 0.5f, -0.25f, {15, -7.5f}}));

// The gain grows with the size of the tilt and keeps its sign: 0.05 gives nothing, 0.15 is
// multiplied by 1.2, 0.3 by 2 and 0.5 by 3. Exactly 0.1 is an edge of its own and passes
// unchanged.
TEST(GravityBounds, StepsOfTheGain) {
    struct {
        float in, out;
    } cases[] = {{0.5f, 1.5f}, {-0.3f, -0.6f}, {0.15f, 0.18f},
                 {0.05f, 0},   {0.1f, 0.1f},   {-0.1f, -0.1f}};
    for (auto& c : cases)
        EXPECT_NEAR(GravityController::Bounds(c.in), c.out, 1e-5) << c.in;
    EXPECT_NEAR(GravityController::Cubic(0.5f), 0.375f, 1e-6);
}

// A player body with no gravity, so the only change of velocity is the controller's.
class Movement : public TiltTest {
protected:
    void SetUp() override {
        TiltTest::SetUp();
        engine->system<PhysicsWorld>()->setGravity({0, 0});
        SceneObject& p = engine->createObject("Player");
        p.setTag("Player");
        body = &p.addComponent<Body>();
        p.addComponent<CircleCollider>();
        sprite = &p.addComponent<SpriteRenderer>();
        controller = &p.addComponent<PlayerController>();
        engine->runFrame(1 / 60.f);
    }
    // One frame of exactly one physics step.
    void step() { engine->runFrame(0.02f); }
    Body* body = nullptr;
    SpriteRenderer* sprite = nullptr;
    PlayerController* controller = nullptr;
};

// Full steering adds 0.5 in one step, so 14 becomes 14.5, while 14.8 would reach 15.3 and is held
// at 15. The cap is on the length, not on each axis: (10, 12) is 15.6205 long and shrinks to 15 in
// the same direction.
TEST_F(Movement, SteeringAddsPerStepAndTheSpeedIsCapped) {
    struct {
        Vec2 start;
        float steer;
        Vec2 expected;
    } cases[] = {
        {{0, 0}, 0, {0, 0}},
        {{14, 0}, 1, {14.5f, 0}},
        {{14.8f, 0}, 1, {15, 0}},
        {{10, 12}, 0, {15 * 10 / 15.6205f, 15 * 12 / 15.6205f}},
    };
    for (auto& c : cases) {
        engine->system<Input>()->setAcceleration(readingFor(c.steer, 0));
        engine->runFrame(0.0f);  // the steering follows the reading on the next frame
        // Set only after the steering frame, so that the one step below is all that acts on the
        // start velocity.
        body->setVelocity(c.start);
        step();
        EXPECT_NEAR(body->velocity().x, c.expected.x, 1e-3) << c.start.x << "," << c.start.y;
        EXPECT_NEAR(body->velocity().y, c.expected.y, 1e-3) << c.start.x << "," << c.start.y;
    }
}

TEST_F(Movement, SpriteFacesTheWayOfMotionAndKeepsItWhenStopped) {
    body->setVelocity({3, 0});
    step();
    EXPECT_TRUE(sprite->flipX);
    body->setVelocity({0, 0});
    step();
    // Zero velocity picks no side, so the flip from the step to the right remains.
    EXPECT_TRUE(sprite->flipX);
    body->setVelocity({-3, 0});
    step();
    EXPECT_FALSE(sprite->flipX);
}

TEST_F(Movement, ArrowKeysSetTheVelocityAndTheLastHeldWins) {
    engine->createObject("Keys").addComponent<InputHandler>();
    Input* input = engine->system<Input>();
    input->pressKey(Key::RightArrow);
    input->pressKey(Key::UpArrow);
    engine->runFrame(1 / 60.f);  // the handler's first frame finds the player
    engine->runFrame(1 / 60.f);
    // Up replaces the velocity of Right instead of adding to it, so x is 0; the sprite still faces
    // right, the side flipX stands for in the test above.
    EXPECT_NEAR(body->velocity().x, 0, 1e-4);
    EXPECT_NEAR(body->velocity().y, 7.5f, 1e-4);
    EXPECT_TRUE(sprite->flipX);
}

}  // namespace
}  // namespace nl
