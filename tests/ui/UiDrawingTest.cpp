/*
 * Draws small canvases to an image and checks single pixels for fill, opacity, order, button tints
 * and text. The canvas's design size equals the test screen, so one unit is one pixel and the
 * expected columns and rows follow from the element sizes. Elements are built first, one frame is
 * run, and then the picture is taken; later changes to a colour or a button's state show in the
 * next draw without another frame.
 */
#include "platform/render/RenderSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFadeGroup.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILayout.h"
#include "platform/ui/UIText.h"
#include "render/RenderFixture.h"
#include "support/CaseName.h"

namespace nl::test {
namespace {

// A canvas laid out for the 320 × 180 test screen, over the black of no camera at all.
class UiDrawing : public RenderTest {
protected:
    void SetUp() override {
        // The base set-up comes first, as the canvas is created in its engine.
        RenderTest::SetUp();
        canvas = &engine->createObject("Canvas");
        canvas->addComponent<Canvas>().designSize = {kWidth, kHeight};
    }
    // The position counts from the parent's centre, so by default an element sits in the middle:
    // 200 wide on the 320 screen covers columns 60 to 260.
    SceneObject& element(SceneObject& parent, Vec2 size, Vec2 position = {}) {
        SceneObject& o = engine->createObject("Element", &parent);
        auto& rt = o.addComponent<UILayout>();
        rt.size = size;
        rt.offset = position;
        return o;
    }
    // Image rows count from the top while y here counts from the bottom: y 0 is row 179 and y 90
    // is row 89.
    Image::Rgba at(const Image& img, int x, int y) { return img.pixel(x, kHeight - 1 - y); }
    SceneObject* canvas = nullptr;
};

struct FillCase {
    const char* name;
    float amount;
    FillOrigin origin;
    // Half-open: litTo is the first dark column. Equal ends mean that nothing is lit.
    int litFrom, litTo;  // the screen columns that show the image
};
NL_CASE_PRINTS_ITS_NAME(FillCase)

class ImageFill : public UiDrawing, public ::testing::WithParamInterface<FillCase> {};

TEST_P(ImageFill, OnlyTheFilledShareShows) {
    const FillCase& c = GetParam();
    auto& img = element(*canvas, {200, 40}).addComponent<UIImage>();  // columns 60..260
    img.filled = c.amount;
    img.fillOrigin = c.origin;
    frames(1);
    Image shot = draw();
    // The samples stay within the image's 60 to 260, so a dark one is due to the fill and not to
    // the layout.
    for (int x = 62; x < 258; x += 4) {
        bool lit = at(shot, x, 90).r > 128;
        bool expected = x >= c.litFrom && x < c.litTo;
        EXPECT_EQ(lit, expected) << "column " << x;
    }
}

// The share is taken of the 200 columns: a quarter from the left is 50, ending at 110, and half
// from the right is 100, starting at 260 − 100 = 160.
INSTANTIATE_TEST_SUITE_P(
    Ui, ImageFill,
    ::testing::Values(FillCase{"full", 1, FillOrigin::Left, 60, 260},
                      FillCase{"quarter_from_left", 0.25f, FillOrigin::Left, 60, 110},
                      FillCase{"half_from_right", 0.5f, FillOrigin::Right, 160, 260},
                      FillCase{"empty", 0, FillOrigin::Left, 0, 0},
                      FillCase{"beyond_one_is_full", 1.5f, FillOrigin::Left, 60, 260}));

TEST_F(UiDrawing, GroupAlphaMultipliesDownTheTree) {
    SceneObject& outer = element(*canvas, {300, 160});
    outer.addComponent<UIFadeGroup>().alpha = 0.5f;
    SceneObject& inner = element(outer, {100, 100});
    inner.addComponent<UIFadeGroup>().alpha = 0.5f;
    auto& image = inner.addComponent<UIImage>();
    image.color = {1, 1, 1, 1};
    frames(1);
    // 0.5 × 0.5 × 255 ≈ 64 over black; the image's own alpha of 0.5 then halves it again to about
    // 32.
    EXPECT_NEAR(at(draw(), 160, 90).r, 64, 2);
    image.color.a = 0.5f;
    EXPECT_NEAR(at(draw(), 160, 90).r, 32, 2);
}

TEST_F(UiDrawing, LaterSiblingsDrawOverEarlierOnesAndChildrenOverParents) {
    SceneObject& parent = element(*canvas, {100, 100});
    parent.addComponent<UIImage>().color = {1, 0, 0, 1};
    SceneObject& child = element(parent, {40, 40});
    child.addComponent<UIImage>().color = {0, 1, 0, 1};
    SceneObject& sibling = element(*canvas, {20, 20}, {0, 0});
    sibling.addComponent<UIImage>().color = {0, 0, 1, 1};
    frames(1);
    Image shot = draw();
    // The parent covers columns 110 to 210, its child 140 to 180 and the sibling 150 to 170.
    // Column 160 lies in all three and shows the sibling, which is therefore drawn after the
    // parent's whole subtree; 175 shows child over parent, and 200 the parent alone.
    EXPECT_EQ(at(shot, 160, 90), (Image::Rgba{0, 0, 255, 255}));
    EXPECT_EQ(at(shot, 175, 90), (Image::Rgba{0, 255, 0, 255}));
    EXPECT_EQ(at(shot, 200, 90), (Image::Rgba{255, 0, 0, 255}));
}

TEST_F(UiDrawing, APressedButtonIsTinted) {
    SceneObject& o = element(*canvas, {100, 40});
    o.addComponent<UIImage>();
    auto& button = o.addComponent<UIButton>();
    frames(1);
    EXPECT_EQ(at(draw(), 160, 90).r, 255);
    button.setPressed(true);
    // The pressed tint is about 0.78 of white: 0.78 × 255 ≈ 199.
    EXPECT_NEAR(at(draw(), 160, 90).r, 199, 2);
    button.setPressed(false);
    button.interactable = false;
    EXPECT_NEAR(at(draw(), 160, 90).r, 100, 2);  // 0.78 × 0.5 alpha over black
}

TEST_F(UiDrawing, TextIsDrawnInItsColourInsideItsRectangle) {
    SceneObject& o = element(*canvas, {300, 60});
    auto& text = o.addComponent<UIText>();
    text.text = "WWWWWW";
    text.fontSize = 40;
    text.color = {0, 1, 0, 1};
    text.alignment = TextAnchor::MiddleCenter;
    frames(1);
    Image shot = draw();
    int green = 0, other = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            Image::Rgba p = shot.pixel(x, y);
            // Strict limits leave out the blended pixels at the letters' edges, so nearly pure
            // green is all that counts.
            if (p.g > 200 && p.r < 30 && p.b < 30) {
                ++green;
                // The 300 × 60 rectangle centred on the screen. Rows are read from the top here,
                // but 60 to 120 is symmetric about the middle, so no flip is needed.
                bool inside = x >= 10 && x < 310 && y >= 60 && y < 120;
                other += inside ? 0 : 1;
            }
        }
    // Guards against an empty picture, which would pass the check for stray pixels.
    EXPECT_GT(green, 400);
    EXPECT_EQ(other, 0);
}

}  // namespace
}  // namespace nl::test
