/*
 * Takes points from the screen to the world and back through a camera and checks that they return,
 * for each camera in a table, then checks two screen corners against values worked out by hand. A
 * point's x and y are pixels from the bottom left, and its z is the distance ahead of the camera.
 * No frame is drawn. The screen's size is shared state, so each test fixes it at 1280 × 720 and
 * puts the old size back at its end.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Screen.h"
#include "support/CaseName.h"

namespace nl::test {
namespace {

struct CameraCase {
    const char* name;
    bool orthographic;
    // Half the view's height in world units when orthographic, otherwise the field of view; SetUp
    // sets the one that applies.
    float sizeOrFov;
    Vec3 position;
    float angle;  // about z, degrees
    ViewportRect viewport;
    int targetWidth = 0;  // 0: the screen
    int targetHeight = 0;
};
NL_CASE_PRINTS_ITS_NAME(CameraCase)

class ScreenToWorld : public ::testing::TestWithParam<CameraCase> {
protected:
    void SetUp() override {
        savedW_ = Screen::width();
        savedH_ = Screen::height();
        Screen::setSize(1280, 720);
        SceneObject& o = engine.createObject("Camera");
        const CameraCase& c = GetParam();
        o.transform().setPosition(c.position);
        o.transform().setAngle(c.angle);
        camera = &o.addComponent<Camera>();
        camera->orthographic = c.orthographic;
        (c.orthographic ? camera->orthographicSize : camera->fieldOfView) = c.sizeOrFov;
        camera->viewport = c.viewport;
        // The texture is a component of the camera's own object, so both live in the fixture's
        // engine.
        if (c.targetWidth) {
            auto& rt = o.addComponent<RenderTexture>();
            rt.width = c.targetWidth;
            rt.height = c.targetHeight;
            camera->targetTexture = &rt;
        }
    }
    void TearDown() override { Screen::setSize(savedW_, savedH_); }
    Engine engine;
    Camera* camera = nullptr;
    int savedW_ = 0, savedH_ = 0;
};

TEST_P(ScreenToWorld, ScreenPointsRoundTripThroughTheWorld) {
    // Some of these fall outside a case's viewport or its 256 × 128 target. The round trip must
    // hold there too, so neither conversion may clamp.
    const Vec3 screens[] = {
        {0, 0, 10}, {640, 360, 10}, {1279, 719, 5}, {100, 600, 25}, {37, 11, 1}};
    for (Vec3 s : screens) {
        Vec3 world = camera->screenToWorld(s);
        Vec3 back = camera->worldToScreen(world);
        EXPECT_NEAR(back.x, s.x, 1e-2f) << "screen " << s.x << "," << s.y;
        EXPECT_NEAR(back.y, s.y, 1e-2f);
        EXPECT_NEAR(back.z, s.z, 1e-3f);
    }
    // All lie ahead of every camera in the table, 8 to 12 units deep, since a turn about z leaves
    // depth alone.
    const Vec3 worlds[] = {{0, 0, 0}, {3.5f, -2, 0}, {-7, 4, 2}};
    for (Vec3 w : worlds) {
        Vec3 back = camera->screenToWorld(camera->worldToScreen(w));
        EXPECT_NEAR(back.x, w.x, 1e-3f);
        EXPECT_NEAR(back.y, w.y, 1e-3f);
        EXPECT_NEAR(back.z, w.z, 1e-3f);
    }
}

TEST_P(ScreenToWorld, TheViewportsCentreIsStraightAhead) {
    CameraView v = camera->view();
    Vec3 centre{v.pixelX + v.pixelWidth / 2.0f, v.pixelY + v.pixelHeight / 2.0f, 10};
    Vec3 world = camera->screenToWorld(centre);
    // A turn about z leaves (0, 0, 10) as it is, so orthographic_turned at (1, 2, -10) expects (1,
    // 2, 0).
    Vec3 expected =
        camera->transform().position() + camera->transform().rotation().rotate({0, 0, 10});
    EXPECT_NEAR(world.x, expected.x, 1e-3f);
    EXPECT_NEAR(world.y, expected.y, 1e-3f);
    EXPECT_NEAR(world.z, expected.z, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Render, ScreenToWorld,
    ::testing::Values(
        CameraCase{"orthographic", true, 5, {0, 0, -10}, 0, {}},
        CameraCase{"orthographic_moved", true, 4.5f, {12, -3, -10}, 0, {}},
        CameraCase{"orthographic_turned", true, 6, {1, 2, -10}, 30, {}},
        CameraCase{"orthographic_viewport", true, 5, {0, 0, -10}, 0, {0.25f, 0.5f, 0.5f, 0.5f}},
        CameraCase{"orthographic_render_texture", true, 2.5f, {0, 0, -10}, 0, {}, 256, 128},
        CameraCase{"perspective", false, 60, {0, 0, -10}, 0, {}},
        CameraCase{"perspective_turned", false, 45, {-4, 1, -8}, -20, {0, 0, 0.5f, 1}}));

// Known points of an orthographic view: the corners of a 16:9 screen at size 5.
TEST(ScreenToWorldValues, OrthographicCornersLieAtTheViewsEdges) {
    Engine engine;
    int w = Screen::width(), h = Screen::height();
    Screen::setSize(1280, 720);
    SceneObject& o = engine.createObject("Camera");
    o.transform().setPosition({2, 1, -10});
    // Relies on the camera's defaults, orthographic at size 5: the view reaches 5 × 16 / 9 = 8.89
    // units either side of x = 2, and 5 above and below y = 1, so from -4 to 6.
    auto& cam = o.addComponent<Camera>();
    Vec3 topRight = cam.screenToWorld({1280, 720, 10});
    EXPECT_NEAR(topRight.x, 2 + 5 * 16.0f / 9.0f, 1e-4f);
    EXPECT_NEAR(topRight.y, 6, 1e-4f);
    EXPECT_NEAR(topRight.z, 0, 1e-4f);
    Vec3 bottomLeft = cam.screenToWorld({0, 0, 10});
    EXPECT_NEAR(bottomLeft.x, 2 - 5 * 16.0f / 9.0f, 1e-4f);
    EXPECT_NEAR(bottomLeft.y, -4, 1e-4f);
    Screen::setSize(w, h);
}

}  // namespace
}  // namespace nl::test
