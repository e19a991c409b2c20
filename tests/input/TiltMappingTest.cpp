#include <gtest/gtest.h>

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
