#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/input/TiltEmulator.h"
#include "platform/input/TiltMapper.h"
#include "support/CaseName.h"

namespace nl::test {
namespace {

struct PoseCase {
    const char* name;
    float roll, pitch;  // degrees
    Vec3 reading;       // g: x right, y up the screen, z out of the screen
};
NL_CASE_PRINTS_ITS_NAME(PoseCase)

class TiltPose : public ::testing::TestWithParam<PoseCase> {};

TEST_P(TiltPose, APoseReadsAsAPhoneWould) {
    const PoseCase& c = GetParam();
    Vec3 a = TiltMapper::fromAngles(c.roll, c.pitch);
    EXPECT_NEAR(a.x, c.reading.x, 1e-4f);
    EXPECT_NEAR(a.y, c.reading.y, 1e-4f);
    EXPECT_NEAR(a.z, c.reading.z, 1e-4f);
    EXPECT_NEAR(a.length(), 1, 1e-4f) << "a phone at rest reads one g";
}

const float kHalfRoot3 = std::sqrt(3.0f) / 2;

INSTANTIATE_TEST_SUITE_P(
    Input, TiltPose,
    ::testing::Values(PoseCase{"flat", 0, 0, {0, 0, -1}},
                      PoseCase{"tilted_30_right", 30, 0, {0.5f, 0, -kHalfRoot3}},
                      PoseCase{"tilted_30_left", -30, 0, {-0.5f, 0, -kHalfRoot3}},
                      PoseCase{"on_its_side", 90, 0, {1, 0, 0}},
                      PoseCase{"beyond_90_right", 120, 0, {kHalfRoot3, 0, 0.5f}},
                      PoseCase{"upside_down", 180, 0, {0, 0, 1}},
                      PoseCase{"top_raised_30", 0, 30, {0, -0.5f, -kHalfRoot3}},
                      PoseCase{"top_lowered_30", 0, -30, {0, 0.5f, -kHalfRoot3}},
                      PoseCase{"upright", 0, 90, {0, -1, 0}},
                      PoseCase{"upright_and_rolled", 45, 90, {0, -1, 0}}));

struct ControllerCase {
    const char* name;
    Vec3 metresPerSecondSquared;  // SDL's controller axes: x right, y up from the face, z to you
    Vec3 reading;
};
NL_CASE_PRINTS_ITS_NAME(ControllerCase)

class ControllerTilt : public ::testing::TestWithParam<ControllerCase> {};

TEST_P(ControllerTilt, AControllerHeldLikeAPhoneReadsLikeOne) {
    const ControllerCase& c = GetParam();
    Vec3 a = TiltMapper::fromControllerAccelerometer(c.metresPerSecondSquared);
    EXPECT_NEAR(a.x, c.reading.x, 1e-3f);
    EXPECT_NEAR(a.y, c.reading.y, 1e-3f);
    EXPECT_NEAR(a.z, c.reading.z, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Input, ControllerTilt,
    ::testing::Values(ControllerCase{"flat", {0, 9.80665f, 0}, {0, 0, -1}},
                      // Right grip lowered 30°: the push that holds it up leans to the left.
                      ControllerCase{
                          "right_side_down_30", {-4.903f, 8.493f, 0}, {0.5f, 0, -kHalfRoot3}},
                      // Far edge raised to upright: the push comes from the side facing the player.
                      ControllerCase{"stood_up", {0, 0, 9.80665f}, {0, 1, 0}}));

TEST(TiltEmulator, SourcesAreTakenInOrderOfPreference) {
    TiltEmulator::Sources s;
    s.right = true;
    TiltSource chosen;
    Vec3 keys = TiltEmulator::target(s, chosen);
    EXPECT_EQ(chosen, TiltSource::Keys);
    EXPECT_GT(keys.x, 0.5f);
    s.drag = Vec2{-1, 0};
    EXPECT_LT(TiltEmulator::target(s, chosen).x, -0.5f);
    EXPECT_EQ(chosen, TiltSource::MouseDrag);
    s.stick = Vec2{0.05f, 0};  // inside the dead zone: not steering
    TiltEmulator::target(s, chosen);
    EXPECT_EQ(chosen, TiltSource::MouseDrag);
    s.stick = Vec2{0, 1};  // pushed forward: the top of the phone tips away
    EXPECT_GT(TiltEmulator::target(s, chosen).y, 0.5f);
    EXPECT_EQ(chosen, TiltSource::ControllerStick);
    s.accelerometer = Vec3{0, 0, -1};
    EXPECT_NEAR(TiltEmulator::target(s, chosen).y, 0, 1e-6f);
    EXPECT_EQ(chosen, TiltSource::ControllerSensor);
}

TEST(TiltEmulator, AFullStickTiltsSixtyDegreesAndTheReadingEasesThere) {
    TiltEmulator tilt;
    TiltEmulator::Sources s;
    s.stick = Vec2{1, 0};
    Vec3 first = tilt.update(s, 1.0f / 60);
    EXPECT_GT(first.x, 0);
    EXPECT_LT(first.x, 0.3f) << "one frame does not jump all the way";
    for (int i = 0; i < 120; ++i)
        tilt.update(s, 1.0f / 60);
    EXPECT_NEAR(tilt.reading().x, std::sin(60 * 3.14159265f / 180), 1e-3f);
    s.stick = Vec2{};
    for (int i = 0; i < 120; ++i)
        tilt.update(s, 1.0f / 60);
    EXPECT_NEAR(tilt.reading().x, 0, 1e-3f);
    EXPECT_NEAR(tilt.reading().z, -1, 1e-3f);
    EXPECT_EQ(tilt.source(), TiltSource::None);
}

// The keys push a stick of their own: a held key tilts further each frame, to the full 45° in
// 0.4 s, and a let-go key brings it back as quickly; a short tap only nudges.
struct KeyRampCase {
    const char* name;
    bool up, left, down, right;
    float heldSeconds;
    Vec2 expectDegrees;  // roll right, tipped away, when the keys are let go
};
NL_CASE_PRINTS_ITS_NAME(KeyRampCase)

class KeyRamp : public ::testing::TestWithParam<KeyRampCase> {};

float rollOf(Vec3 a) {
    return std::atan2(a.x, -a.z) * 180 / 3.14159265f;
}
float awayOf(Vec3 a) {
    return std::asin(std::clamp(a.y, -1.0f, 1.0f)) * 180 / 3.14159265f;
}

TEST_P(KeyRamp, HeldKeysTiltLikeAStickPushedOverAndComeBackWhenLetGo) {
    const KeyRampCase& c = GetParam();
    TiltEmulator tilt;
    TiltEmulator::Sources s;
    s.up = c.up, s.left = c.left, s.down = c.down, s.right = c.right;
    const float dt = 1.0f / 60;
    Vec3 reading = tilt.update(s, dt);
    EXPECT_LT(std::fabs(rollOf(reading)) + std::fabs(awayOf(reading)), 4.0f)
        << "one frame only starts the push";
    for (float t = dt; t < c.heldSeconds - dt / 2; t += dt)
        reading = tilt.update(s, dt);
    EXPECT_NEAR(rollOf(reading), c.expectDegrees.x, 1.5f);
    EXPECT_NEAR(awayOf(reading), c.expectDegrees.y, 1.5f);
    EXPECT_EQ(tilt.source(), TiltSource::Keys);
    s = {};
    for (int i = 0; i < 24; ++i)
        reading = tilt.update(s, dt);
    EXPECT_NEAR(reading.x, 0, 1e-4f) << "flat again 0.4 s after the keys are let go";
    EXPECT_NEAR(reading.y, 0, 1e-4f);
    EXPECT_NEAR(reading.z, -1, 1e-4f);
    EXPECT_EQ(tilt.source(), TiltSource::None);
}

// A diagonal goes as far as one key, shared between the axes, as a stick pushed into its corner.
const float kDiagonal = 45 / std::sqrt(2.0f);

INSTANTIATE_TEST_SUITE_P(
    Input, KeyRamp,
    ::testing::Values(
        KeyRampCase{"d_tapped_a_tenth", false, false, false, true, 0.1f, {11.25f, 0}},
        KeyRampCase{"d_held_a_fifth", false, false, false, true, 0.2f, {22.5f, 0}},
        KeyRampCase{"d_held_to_full", false, false, false, true, 0.4f, {45, 0}},
        KeyRampCase{"d_held_long", false, false, false, true, 1.5f, {45, 0}},
        KeyRampCase{"a_held_to_full", false, true, false, false, 0.4f, {-45, 0}},
        KeyRampCase{"w_tips_the_top_away", true, false, false, false, 0.4f, {0, 45}},
        KeyRampCase{"s_half_way", false, false, true, false, 0.2f, {0, -22.5f}},
        KeyRampCase{"w_and_d_diagonal", true, false, false, true, 1.0f, {kDiagonal, kDiagonal}}));

TEST(TiltEmulator, TheOtherKeyTakesTheStickThroughTheMiddleAtOnce) {
    TiltEmulator tilt;
    TiltEmulator::Sources s;
    s.left = true;
    for (int i = 0; i < 30; ++i)
        tilt.update(s, 1.0f / 60);
    EXPECT_NEAR(tilt.keyDeflection().x, -1, 1e-5f);
    s.left = false;
    s.right = true;
    tilt.update(s, 1.0f / 60);
    EXPECT_NEAR(tilt.keyDeflection().x, 1.0f / 24, 1e-4f);
}

// A browser's devicemotion reading, on a screen turned the way the phone is held: tilting the
// screen's right edge down steers right and tilting its top edge away steers up, in every hold.
struct MotionCase {
    const char* hold;
    int screenAngle;
    Vec3 accelerationIncludingGravity;  // the device's own axes, m/s²
    float expectX, expectY;
};

TEST(TiltMapping, DeviceMotionFollowsTheScreenOrientation) {
    const float s = 9.81f * 0.5f;  // a 30° tilt
    const float c = 9.81f * 0.8660254f;
    const MotionCase cases[] = {
        {"portrait, right edge down", 0, {-s, 0, c}, 0.5f, 0},
        {"portrait, top edge away", 0, {0, -s, c}, 0, 0.5f},
        // landscape-primary: the device's top is on the left, its right edge at the top
        {"landscape-primary, right edge down", 90, {0, s, c}, 0.5f, 0},
        {"landscape-primary, top edge away", 90, {-s, 0, c}, 0, 0.5f},
        // landscape-secondary: the device's top is on the right
        {"landscape-secondary, right edge down", 270, {0, -s, c}, 0.5f, 0},
        {"landscape-secondary, top edge away", 270, {s, 0, c}, 0, 0.5f},
        {"portrait upside down, right edge down", 180, {s, 0, c}, 0.5f, 0},
        {"an angle past a turn counts as the same hold", -270, {0, s, c}, 0.5f, 0},
    };
    for (const MotionCase& m : cases) {
        Vec3 r = TiltMapper::fromDeviceMotion(m.accelerationIncludingGravity, m.screenAngle);
        EXPECT_NEAR(r.x, m.expectX, 1e-4f) << m.hold;
        EXPECT_NEAR(r.y, m.expectY, 1e-4f) << m.hold;
        EXPECT_NEAR(r.z, -0.8660254f, 1e-4f) << m.hold;
    }
}

}  // namespace
}  // namespace nl::test
