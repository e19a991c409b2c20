/*
 * Checks how canvas units become screen pixels and how the pointer finds the elements laid out in
 * them. Two tables cover a canvas's scale on different screens and an element's rectangle inside
 * its parent. The touch tests then raycast into small trees whose design size equals the screen,
 * so their sizes read directly as pixels. The screen size is shared state: a test that changes it
 * saves it first and puts it back at the end.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIFadeGroup.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILayout.h"
#include "platform/ui/UISystem.h"
#include "support/CaseName.h"

namespace nl::test {
namespace {

struct ScaleCase {
    const char* name;
    int screenW, screenH;
    // 0 follows the width's ratio to the design size, 1 the height's, and values between blend the
    // two.
    float match;
    float scale;
};
NL_CASE_PRINTS_ITS_NAME(ScaleCase)

class CanvasScale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(CanvasScale, TheCanvasScalesFromItsDesignSize) {
    const ScaleCase& c = GetParam();
    int w = Screen::width(), h = Screen::height();
    Screen::setSize(c.screenW, c.screenH);
    Engine engine;
    auto& canvas = engine.createObject("Canvas").addComponent<Canvas>();
    canvas.designSize = {2960, 1440};
    canvas.fitWidthToHeight = c.match;
    // A failed EXPECT does not end the test, so the old screen size is put back below either way.
    EXPECT_NEAR(canvas.scaleFactor(), c.scale, 1e-4f);
    // The root is the screen measured in canvas units: in wide_by_height the scale is 0.5, so 1920
    // × 720 pixels make a root of 3840 × 1440, wider than the design size.
    UIRect root = canvas.rootRect();
    EXPECT_NEAR(root.width * c.scale, float(c.screenW), 1e-2f);
    EXPECT_NEAR(root.height * c.scale, float(c.screenH), 1e-2f);
    Screen::setSize(w, h);
}

// At 0.5 the blend is a geometric mean: the ratios 0.6486 and 0.5 give √0.3243 ≈ 0.5695, while
// their plain average, 0.5743, would miss the tolerance. In half_size both ratios are 0.5, so the
// match value makes no difference.
INSTANTIATE_TEST_SUITE_P(Ui, CanvasScale,
                         ::testing::Values(ScaleCase{"reference_screen", 2960, 1440, 0.5f, 1},
                                           ScaleCase{"half_size", 1480, 720, 0.3f, 0.5f},
                                           ScaleCase{"wide_by_width", 1920, 720, 0, 1920.0f / 2960},
                                           ScaleCase{"wide_by_height", 1920, 720, 1, 0.5f},
                                           ScaleCase{"wide_between", 1920, 720, 0.5f,
                                                     std::sqrt(1920.0f / 2960 * 0.5f)}));

struct RectCase {
    const char* name;
    // Anchors are shares of the parent, origin a share of the element itself. Where the two
    // anchors differ, size is added to the span between them, so it may be negative.
    Vec2 anchorLow, anchorHigh, origin, position, size;
    UIRect expected;  // in a 1000 × 500 parent at (0, 0)
};
NL_CASE_PRINTS_ITS_NAME(RectCase)

class RectLayout : public ::testing::TestWithParam<RectCase> {};

TEST_P(RectLayout, AnchorsOriginAndOffsetPlaceTheRectangle) {
    const RectCase& c = GetParam();
    Engine engine;
    auto& rt = engine.createObject("Element").addComponent<UILayout>();
    rt.anchorLow = c.anchorLow;
    rt.anchorHigh = c.anchorHigh;
    rt.origin = c.origin;
    rt.offset = c.position;
    rt.size = c.size;
    UIRect r = rt.rectIn({0, 0, 1000, 500});
    EXPECT_FLOAT_EQ(r.x, c.expected.x);
    EXPECT_FLOAT_EQ(r.y, c.expected.y);
    EXPECT_FLOAT_EQ(r.width, c.expected.width);
    EXPECT_FLOAT_EQ(r.height, c.expected.height);
}

// An edge lies at anchor point + offset − origin × final size. For top_right_corner, x = 1000 − 10
// − 200 = 790 and y = 500 − 10 − 80 = 410. For stretched, the width is 1000 − 20 = 980, and
// centred on 500 it starts at 500 − 490 = 10. For top_bar, the anchors agree in y, so the height
// is just 80 and y = 500 − 24 − 80 = 396.
INSTANTIATE_TEST_SUITE_P(
    Ui, RectLayout,
    ::testing::Values(
        RectCase{"centred",
                 {0.5f, 0.5f},
                 {0.5f, 0.5f},
                 {0.5f, 0.5f},
                 {0, 0},
                 {100, 50},
                 {450, 225, 100, 50}},
        RectCase{"offset",
                 {0.5f, 0.5f},
                 {0.5f, 0.5f},
                 {0.5f, 0.5f},
                 {30, -20},
                 {100, 50},
                 {480, 205, 100, 50}},
        RectCase{
            "top_right_corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {200, 80}, {790, 410, 200, 80}},
        RectCase{"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {10, 10, 980, 480}},
        RectCase{"top_bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, -24}, {0, 80}, {0, 396, 1000, 80}}));

// Groups pass the pointer through when they do not block it, and hide nothing when they do.
TEST(UiTouches, GroupsThatDoNotBlockLetThePointerThrough) {
    int w = Screen::width(), h = Screen::height();
    Screen::setSize(1000, 500);
    Engine engine;
    SceneObject& canvasObject = engine.createObject("Canvas");
    auto& canvas = canvasObject.addComponent<Canvas>();
    canvas.designSize = {1000, 500};
    SceneObject& back = engine.createObject("Back", &canvasObject);
    back.addComponent<UILayout>().size = {400, 400};
    back.addComponent<UIImage>();
    SceneObject& front = engine.createObject("Front", &canvasObject);
    front.addComponent<UILayout>().size = {200, 200};
    front.addComponent<UIImage>();
    auto& group = front.addComponent<UIFadeGroup>();
    auto* ui = engine.system<UISystem>();
    // Front covers x 400 to 600 and back 300 to 700, both centred on (500, 250). The first point
    // lies on both and goes to the later sibling, the second on back alone, the third on neither.
    EXPECT_EQ(ui->raycast({500, 250}), &front);
    EXPECT_EQ(ui->raycast({330, 250}), &back);
    EXPECT_EQ(ui->raycast({50, 50}), nullptr);
    group.blocksTouches = false;
    EXPECT_EQ(ui->raycast({500, 250}), &back);
    group.blocksTouches = true;
    group.alpha = 0;  // invisible but still there
    EXPECT_EQ(ui->raycast({500, 250}), &front);
    // Unlike an alpha of 0, being inactive takes the object out of the raycast.
    front.setActive(false);
    EXPECT_EQ(ui->raycast({500, 250}), &back);
    Screen::setSize(w, h);
}

TEST(UiTouches, ScaledAndTurnedElementsCatchThePointerWhereTheyAreDrawn) {
    int w = Screen::width(), h = Screen::height();
    Screen::setSize(1000, 500);
    Engine engine;
    SceneObject& canvasObject = engine.createObject("Canvas");
    canvasObject.addComponent<Canvas>().designSize = {1000, 500};
    SceneObject& bar = engine.createObject("Bar", &canvasObject);
    bar.addComponent<UILayout>().size = {300, 20};
    bar.addComponent<UIImage>();
    auto* ui = engine.system<UISystem>();
    // Unturned, the bar covers x 350 to 650 and y 240 to 260.
    EXPECT_EQ(ui->raycast({640, 250}), &bar);
    EXPECT_EQ(ui->raycast({500, 380}), nullptr);
    // A quarter turn about its centre makes it cover x 490 to 510 and y 100 to 400, so the two
    // points swap results.
    bar.transform().setLocalAngle(90);
    EXPECT_EQ(ui->raycast({640, 250}), nullptr);
    EXPECT_EQ(ui->raycast({500, 380}), &bar);
    // The scale acts along the bar's own length, before the turn: 300 × 0.5 = 150, now upright
    // from y 175 to 325, so 380 misses and 320 hits.
    bar.transform().setLocalScale({0.5f, 1, 1});
    EXPECT_EQ(ui->raycast({500, 380}), nullptr);
    EXPECT_EQ(ui->raycast({500, 320}), &bar);
    Screen::setSize(w, h);
}

}  // namespace
}  // namespace nl::test
