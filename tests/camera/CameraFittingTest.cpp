/*
 * Tests components that size a camera's view, move a camera or layer, keep an object within
 * bounds, or turn it toward the camera. Each test builds its objects, sets the inputs, steps the
 * engine so that the components run, and reads the result back from the camera or transform. The
 * parameterized suites take their inputs from named rows, so a new situation is one more row. The
 * screen size is static state shared by the tests, so the suite that changes it must also put it
 * back.
 */
#include <cmath>
#include <string>

#include "camera/BasicCameraPan.h"
#include "camera/CameraFixture.h"
#include "camera/CameraSizer.h"
#include "camera/FakePerspectiverizer.h"
#include "camera/PositionLimit.h"
#include "camera/SpriteBillboardLookAtCamera.h"
#include "platform/render/Screen.h"
#include "support/CaseName.h"

namespace nl::test {
namespace {

// before is an orthographic size or a vertical field of view in degrees, as orthographic selects;
// after is the value expected once it is fitted to a width by height screen.
struct SizerCase {
    const char* name;
    int width, height;
    bool orthographic;
    float before;
    double after;
};
NL_CASE_PRINTS_ITS_NAME(SizerCase)

// The horizontal angle of view at the layout's aspect, kept on the screen's: worked out here in
// double precision, apart from the code's own formula.
double keptFieldOfView(double fov, double screenAspect) {
    const double pi = std::acos(-1.0);
    // tan(fov / 2) is half the view's height at distance 1, and the layout's aspect turns it into
    // half the width. Dividing by the screen's aspect gives the new half height: 60 degrees on
    // 16:9 gives 0.577 * 2.056 / 1.778 = 0.668, an angle of about 67.45 degrees.
    double halfWidth = std::tan(fov * pi / 360.0) * (2960.0 / 1440.0);
    return 2.0 * std::atan(halfWidth / screenAspect) * 180.0 / pi;
}

class Sizer : public CameraTest, public ::testing::WithParamInterface<SizerCase> {
protected:
    void TearDown() override {
        // The size is static and outlives the engine, so without this a later test would run at
        // the last case's screen.
        Screen::setSize(1280, 720);
        CameraTest::TearDown();
    }
};

TEST_P(Sizer, WidensForNarrowerScreensAndRefitsWhenTheScreenTurns) {
    const SizerCase& c = GetParam();
    Screen::setSize(c.width, c.height);
    SceneObject& o = mainCamera();
    Camera& cam = *o.getComponent<Camera>();
    cam.orthographic = c.orthographic;
    cam.orthographicSize = c.before;
    cam.fieldOfView = c.before;
    o.addComponent<CameraSizer>();
    steps(1);
    float value = c.orthographic ? cam.orthographicSize : cam.fieldOfView;
    EXPECT_NEAR(value, c.after, 1e-3);
    // Turned mid-scene, the view is a fresh load's at the new shape, and turned back, the first.
    Screen::setSize(800, 800);
    steps(2);
    // The expected value starts from c.before, not from the value already fitted. For ortho_16_9
    // the square screen needs 5 * 2.056 = 10.28; refitting the widened 5.78 would give 11.88, and
    // the error would grow with each turn.
    double square = c.orthographic ? c.before * 2960.0 / 1440 : keptFieldOfView(c.before, 1.0);
    EXPECT_NEAR(c.orthographic ? cam.orthographicSize : cam.fieldOfView, square, 1e-3);
    Screen::setSize(c.width, c.height);
    steps(2);
    EXPECT_NEAR(c.orthographic ? cam.orthographicSize : cam.fieldOfView, c.after, 1e-3);
}

// Only screens narrower than the layout's 2960:1440, about 2.056, widen the view. ortho_wider has
// an aspect of 2.222 and must stay at 5, where the bare ratio would shrink it to 4.63.
INSTANTIATE_TEST_SUITE_P(
    Camera, Sizer,
    ::testing::Values(SizerCase{"ortho_16_9", 1920, 1080, true, 5,
                                5.0 * (2960.0 / 1440) / (16.0 / 9)},
                      SizerCase{"ortho_layout", 2960, 1440, true, 5, 5},
                      SizerCase{"ortho_wider", 3200, 1440, true, 5, 5},
                      SizerCase{"ortho_square", 1000, 1000, true, 4, 4 * 2960.0 / 1440},
                      SizerCase{"fov_16_9", 1920, 1080, false, 60, keptFieldOfView(60, 16.0 / 9)},
                      SizerCase{"fov_layout", 2960, 1440, false, 60, 60}));

// Calls the two formulas directly, with no camera or engine: 5 * 2.0556 / 1.7778 = 5.78125.
TEST(CameraSizerNumbers, SixteenByNineGivesTheKnownSize) {
    EXPECT_NEAR(CameraSizer::FittedOrthographicSize(5, 2960.0f / 1440, 16.0f / 9), 5.78125f, 1e-4f);
    // The layout's own aspect keeps the field of view.
    EXPECT_NEAR(CameraSizer::FittedFieldOfView(60, 2.0f, 2.0f), 60.0f, 1e-3f);
}

class SimpleFollow : public CameraTest {};

// Only x comes from the player. The camera's y and z become 0 and -0.5 whatever its starting place
// and the player's height.
TEST_F(SimpleFollow, FollowsSidewaysOnlyAndHoldsDuringAGlide) {
    SceneObject& cam = mainCamera({0, 3, -10});
    SceneObject& p = engine->createObject("Player");
    p.setTag("Player");
    p.transform().setPosition({3, 4, 0});
    cam.addComponent<BasicCameraPan>();
    steps(1);
    EXPECT_EQ(cam.transform().position(), (Vec3{3, 0, -0.5f}));

    // The test never switches the flag on: a manager as created already counts as gliding, so the
    // camera stays at x = 3 until set(false), then catches up to -2 in one step.
    auto& transition = engine->createObject("Transition").addComponent<TestTransition>();
    p.transform().setPosition({-2, 8, 0});
    steps(2);
    EXPECT_EQ(cam.transform().position(), (Vec3{3, 0, -0.5f}));
    transition.set(false);
    steps(1);
    EXPECT_EQ(cam.transform().position(), (Vec3{-2, 0, -0.5f}));
}

struct ParallaxCase {
    const char* name;
    float followAmount;
};
NL_CASE_PRINTS_ITS_NAME(ParallaxCase)

class Parallax : public CameraTest, public ::testing::WithParamInterface<ParallaxCase> {};

// The layer's place is its start plus followAmount times the camera's travel since the first step,
// on x and y. The camera goes 4 right and 4 down, so at 0.5 the layer goes from (1, 2) to (3, 0),
// and at -0.5 to (-1, 4).
TEST_P(Parallax, LayerFollowsItsShareOfTheCamera) {
    float a = GetParam().followAmount;
    SceneObject& cam = mainCamera({1, 2, -10});
    SceneObject& layer = engine->createObject("Layer");
    layer.transform().setLocalPosition({1, 2, 3});
    layer.addComponent<FakePerspectiverizer>().followAmount = a;
    steps(1);
    // The first step must leave the layer where it was placed, even though the camera is not at
    // the origin: only later travel counts.
    EXPECT_EQ(layer.transform().localPosition(), (Vec3{1, 2, 3}));
    cam.transform().setPosition({5, -2, -10});
    steps(1);
    Vec3 p = layer.transform().localPosition();
    EXPECT_NEAR(p.x, 1 + 4 * a, 1e-5f);
    EXPECT_NEAR(p.y, 2 - 4 * a, 1e-5f);
    EXPECT_EQ(p.z, 3);
}

INSTANTIATE_TEST_SUITE_P(Camera, Parallax,
                         ::testing::Values(ParallaxCase{"fixed", 0}, ParallaxCase{"half", 0.5f},
                                           ParallaxCase{"with_the_camera", 1},
                                           ParallaxCase{"against", -0.5f},
                                           ParallaxCase{"ahead", 2}));

struct LimitCase {
    const char* name;
    Vec3 pushedTo;
    Vec3 after;
};
NL_CASE_PRINTS_ITS_NAME(LimitCase)

class Limit : public CameraTest, public ::testing::WithParamInterface<LimitCase> {};

// Each axis is clamped on its own to x in [-2, 4] and y in [-1, 3], and z passes through. The
// corner case (-9, -9, -7) therefore ends at (-2, -1, -7).
TEST_P(Limit, SetsTheObjectBackInsideAfterTheFrame) {
    SceneObject& o = engine->createObject("Limited");
    auto& limit = o.addComponent<PositionLimit>();
    limit.xMin = -2, limit.xMax = 4, limit.yMin = -1, limit.yMax = 3;
    o.transform().setPosition(GetParam().pushedTo);
    steps(1);
    EXPECT_EQ(o.transform().position(), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Camera, Limit,
                         ::testing::Values(LimitCase{"inside", {1, 1, 7}, {1, 1, 7}},
                                           LimitCase{"beyond_x_max", {9, 1, 7}, {4, 1, 7}},
                                           LimitCase{"below_x_min", {-9, 1, 7}, {-2, 1, 7}},
                                           LimitCase{"beyond_y_max", {1, 5, 7}, {1, 3, 7}},
                                           LimitCase{"corner", {-9, -9, -7}, {-2, -1, -7}}));

struct BillboardCase {
    const char* name;
    Vec3 object;
    Vec3 camera;
};
NL_CASE_PRINTS_ITS_NAME(BillboardCase)

class Billboard : public CameraTest, public ::testing::WithParamInterface<BillboardCase> {};

// The object's local +z must point at the camera. That leaves the roll about this axis open, so
// the up vector is checked separately: unit length, at right angles to +z, and not on the upper
// side.
TEST_P(Billboard, FacesTheMainCamera) {
    const BillboardCase& c = GetParam();
    mainCamera(c.camera);
    SceneObject& o = engine->createObject("Billboard");
    o.transform().setPosition(c.object);
    o.addComponent<SpriteBillboardLookAtCamera>();
    steps(1);
    Quat q = o.transform().rotation();
    expectNear(q.rotate({0, 0, 1}), (c.camera - c.object).normalized());
    Vec3 up = q.rotate({0, 1, 0});
    EXPECT_NEAR(up.length(), 1.0f, 1e-4f);
    EXPECT_NEAR(Vec3::dot(up, q.rotate({0, 0, 1})), 0.0f, 1e-4f);
    EXPECT_GE(Vec3::dot(up, {0, -1, 0}), -1e-4f) << "its up leans toward the hint, downward";
}

// In straight_below the view direction is (0, -1, 0), the same as the up hint, so the hint gives
// no roll. Any perpendicular up passes there, because its dot product with the hint is 0, within
// the tolerance.
INSTANTIATE_TEST_SUITE_P(Camera, Billboard,
                         ::testing::Values(BillboardCase{"in_front", {0, 0, 0}, {0, 0, -10}},
                                           BillboardCase{"off_axis", {1, 2, 0}, {-3, 0, -10}},
                                           BillboardCase{"behind", {0, 0, 0}, {2, 1, 5}},
                                           BillboardCase{"straight_below", {0, 3, 0}, {0, -3, 0}}));

}  // namespace
}  // namespace nl::test
