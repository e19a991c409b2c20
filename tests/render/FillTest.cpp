#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/QuadCoverage.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILayout.h"
#include "render/RenderFixture.h"
#include "support/CaseName.h"

namespace nl::test {
namespace {

// A quad from its bottom left and top right corners, in the pixels of a 320 x 180 viewport.
struct CoverageCase {
    const char* name;
    float x0, y0, x1, y1;
    double pixels;
    bool outside;  // so wholly outside that it is left out before it is counted
};
NL_CASE_PRINTS_ITS_NAME(CoverageCase)

class QuadCoverageOfRectangles : public ::testing::TestWithParam<CoverageCase> {};

TEST_P(QuadCoverageOfRectangles, CountsThePixelsInsideTheViewport) {
    const CoverageCase& c = GetParam();
    QuadVertex v[4];
    const Vec3 corners[4] = {{c.x0, c.y0, 0}, {c.x1, c.y0, 0}, {c.x1, c.y1, 0}, {c.x0, c.y1, 0}};
    DrawList::quad(v, corners, 0, 0, 1, 1, {1, 1, 1, 1});
    EXPECT_NEAR(QuadCoverage::pixels(v, Mat4::pixels(320, 180), 320, 180), c.pixels, 0.5);
    EXPECT_EQ(QuadCoverage::outside(v, Mat4::pixels(320, 180)), c.outside);
}

constexpr CoverageCase kCoverageCases[] = {
    {"TheWholeViewport", 0, 0, 320, 180, 320 * 180, false},
    {"ASmallSquare", 100, 50, 110, 60, 100, false},
    {"LargerThanTheViewport", -500, -500, 900, 900, 320 * 180, false},
    {"HalfOverTheLeftEdge", -160, 0, 160, 180, 160 * 180, false},
    {"OverACorner", 310, 170, 330, 190, 100, false},
    {"WhollyOutside", 400, 0, 500, 180, 0, true},
    {"MirroredCornerOrder", 110, 60, 100, 50, 100, false},
};
INSTANTIATE_TEST_SUITE_P(Cases, QuadCoverageOfRectangles, ::testing::ValuesIn(kCoverageCases),
                         ::testing::PrintToStringParamName());

TEST(QuadCoverage, AQuadBehindAPerspectiveCameraCoversNothing) {
    Mat4 vp = Mat4::perspective(60, 16.0f / 9, 0.3f, 1000);
    QuadVertex v[4];
    const Vec3 behind[4] = {{-1, -1, -5}, {1, -1, -5}, {1, 1, -5}, {-1, 1, -5}};
    DrawList::quad(v, behind, 0, 0, 1, 1, {1, 1, 1, 1});
    EXPECT_EQ(QuadCoverage::pixels(v, vp, 320, 180), 0);
    EXPECT_TRUE(QuadCoverage::outside(v, vp));
    // One that reaches from behind the eye to in front is counted for its part in front.
    const Vec3 across[4] = {{-1, 0, -5}, {1, 0, -5}, {1, 0, 5}, {-1, 0, 5}};
    DrawList::quad(v, across, 0, 0, 1, 1, {1, 1, 1, 1});
    double pixels = QuadCoverage::pixels(v, vp, 320, 180);
    EXPECT_GE(pixels, 0);
    EXPECT_LE(pixels, 320 * 180);
}

// The frame's fill: the pixels its quads cover, in screen areas, for each camera and in all.
class FrameFill : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        SceneObject& cam = engine->createObject("Main Camera");
        cam.transform().setPosition({0, 0, -10});
        cam.addComponent<Camera>().orthographicSize = 1;  // 90 pixels to the unit
        engine->system<RenderSystem>()->sharedTexture("grey").setPixels(
            Image(2, 2, {128, 128, 128, 255}));
    }
    void layer(Vec2 size, float alpha) {
        SceneObject& o = engine->createObject("Layer");
        auto& sr = o.addComponent<SpriteRenderer>();
        sr.texture = "grey";
        sr.size = size;
        sr.color = {1, 1, 1, alpha};
    }
    const DrawStats& drawn() {
        frames(1);
        draw();
        return engine->system<RenderSystem>()->lastFrameStats();
    }
};

TEST_F(FrameFill, EachFullScreenLayerAddsOneScreenAndAHiddenOneNothing) {
    layer({8, 4}, 0.5f);  // larger than the 3.6 x 2 units in view
    layer({8, 4}, 0.5f);
    layer({1, 1}, 0.5f);  // 90 x 90 pixels
    layer({8, 4}, 0);     // alpha 0: not drawn, so no fill
    const DrawStats& s = drawn();
    double screen = 320.0 * 180.0;
    EXPECT_NEAR(s.fill, 2 + 90 * 90 / screen, 0.001);
    ASSERT_EQ(s.passes.size(), 1u);
    EXPECT_EQ(s.passes[0].name, "Main Camera");
    EXPECT_NEAR(s.passes[0].fill, s.fill, 1e-9);
}

// An opaque layer over the whole screen hides what is under it, cameras included, so none of that
// is drawn; a translucent one, or one that leaves some of the screen open, hides nothing.
struct CoverCase {
    const char* name;
    float alpha;
    float right;  // the veil's right edge, in shares of the screen's width
    double cameraFill;
};
NL_CASE_PRINTS_ITS_NAME(CoverCase)

class CoveringLayers : public FrameFill, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(CoveringLayers, HideOnlyWhatAnOpaqueFullScreenLayerCovers) {
    const CoverCase& c = GetParam();
    layer({8, 4}, 0.5f);
    layer({8, 4}, 0.5f);
    SceneObject& canvas = engine->createObject("Canvas");
    canvas.addComponent<Canvas>();
    SceneObject& veil = engine->createObject("Veil", &canvas);
    auto& rect = veil.addComponent<UILayout>();
    rect.anchorLow = {0, 0};
    rect.anchorHigh = {c.right, 1};
    rect.size = {0, 0};
    veil.addComponent<UIImage>().color = {0.2f, 0.4f, 0.6f, c.alpha};
    const DrawStats& s = drawn();
    ASSERT_EQ(s.passes.size(), 2u);
    EXPECT_NEAR(s.passes[0].fill, c.cameraFill, 0.001);
    EXPECT_NEAR(s.passes[1].fill, c.right, 0.001);
    if (c.cameraFill == 0) {  // drawn without blending, the veil still has its own colour
        Image::Rgba p = GraphicsDevice::get().readScreen().pixel(kWidth / 2, kHeight / 2);
        EXPECT_EQ(p.r, 51);
        EXPECT_EQ(p.g, 102);
        EXPECT_EQ(p.b, 153);
    }
}

constexpr CoverCase kCoverCases[] = {
    {"AnOpaqueVeil", 1, 1, 0},
    {"ATranslucentVeil", 0.96f, 1, 2},
    {"AnOpaqueVeilOverHalfTheScreen", 1, 0.5f, 2},
};
INSTANTIATE_TEST_SUITE_P(Cases, CoveringLayers, ::testing::ValuesIn(kCoverCases),
                         ::testing::PrintToStringParamName());

// The UI is drawn over the whole screen even where, the frame before, a camera with a viewport of
// its own was drawn in the same place of the frame's list.
TEST_F(FrameFill, TheUiCoversTheWholeScreenAfterACameraWithAViewportGoes) {
    SceneObject& inset = engine->createObject("Inset Camera");
    inset.transform().setPosition({0, 0, -10});
    auto& camera = inset.addComponent<Camera>();
    camera.viewport = {0.5f, 0.5f, 0.5f, 0.5f};
    camera.depth = 1;
    SceneObject& canvas = engine->createObject("Canvas");
    canvas.addComponent<Canvas>();
    SceneObject& veil = engine->createObject("Veil", &canvas);
    auto& rect = veil.addComponent<UILayout>();
    rect.anchorLow = {0, 0};
    rect.anchorHigh = {1, 1};
    rect.size = {0, 0};
    veil.addComponent<UIImage>().color = {0.2f, 0.4f, 0.6f, 1};
    drawn();
    inset.setActive(false);
    drawn();
    Image shot = GraphicsDevice::get().readScreen();
    EXPECT_EQ(shot.pixel(2, 2).b, 153);  // corners away from where the camera drew
    EXPECT_EQ(shot.pixel(kWidth - 3, kHeight - 3).b, 153);
}

}  // namespace
}  // namespace nl::test
