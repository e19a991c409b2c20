/*
 * Draws small scenes off screen and reads pixels back to check how sprites are ordered, blended,
 * mirrored, left out or replaced by a placeholder. The fixture provides a camera over black and
 * three plain textures, which sprites refer to by name. Each test adds its sprites, runs the
 * engine with frames() and then draws. Later changes, such as flipping or disabling a sprite, must
 * show in the next draw without another call to frames().
 */
#include <string>

#include "platform/core/LogCapture.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "render/RenderFixture.h"
#include "support/CaseName.h"

namespace nl::test {
namespace {

class SpriteDrawing : public RenderTest {
protected:
    void SetUp() override {
        // Creates the engine that everything below uses, so it comes first.
        RenderTest::SetUp();
        SceneObject& cam = engine->createObject("Main Camera");
        cam.transform().setPosition({0, 0, -10});
        camera = &cam.addComponent<Camera>();
        camera->orthographicSize = 1;  // 90 pixels to the unit on the 320 × 180 screen
        camera->backgroundColor = {0, 0, 0, 1};
        auto& rs = *engine->system<RenderSystem>();
        rs.sharedTexture("red").setPixels(Image(2, 2, {255, 0, 0, 255}));
        rs.sharedTexture("blue").setPixels(Image(2, 2, {0, 0, 255, 255}));
        rs.sharedTexture("white").setPixels(Image(2, 2, {255, 255, 255, 255}));
    }
    // Makes an object named after its texture with a sprite of 90 × 90 pixels on the screen; at
    // the origin it covers the pixel centre() reads. The reference lets a test go on changing the
    // sprite.
    SpriteRenderer& square(const std::string& texture, Vec3 at, const char* layer = "Default",
                           int order = 0) {
        SceneObject& o = engine->createObject(texture);
        o.transform().setPosition(at);
        auto& sr = o.addComponent<SpriteRenderer>();
        sr.texture = texture;
        sr.size = {1, 1};
        sr.sortingLayer = SortingLayer::named(layer);
        sr.order = order;
        return sr;
    }
    // Draws anew at each call, so it shows what has changed since the last one.
    Image::Rgba centre() { return draw().pixel(kWidth / 2, kHeight / 2); }
    Camera* camera = nullptr;
};

struct OrderCase {
    const char* name;
    const char* redLayer;
    int redOrder;
    // The camera looks along +z from -10, so a smaller z is nearer: -1 is 9 units away, 1 is 11.
    float redZ;
    const char* blueLayer;
    int blueOrder;
    float blueZ;
    bool redOnTop;
};
NL_CASE_PRINTS_ITS_NAME(OrderCase)

class SpriteOrder : public SpriteDrawing, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(SpriteOrder, LayersThenOrderThenDistanceDecideWhatIsOnTop) {
    const OrderCase& c = GetParam();
    square("red", {0, 0, c.redZ}, c.redLayer, c.redOrder);  // made first
    square("blue", {0, 0, c.blueZ}, c.blueLayer, c.blueOrder);
    frames(1);
    Image::Rgba expected = c.redOnTop ? Image::Rgba{255, 0, 0, 255} : Image::Rgba{0, 0, 255, 255};
    EXPECT_EQ(centre(), expected);
}

// Some rows set a weaker rule against a stronger one: order 9 in Background still loses to order 0
// in Default, and order 1 at z = 1 still covers order 0 at z = -1.
INSTANTIATE_TEST_SUITE_P(
    Render, SpriteOrder,
    ::testing::Values(OrderCase{"later_made_on_top", "Default", 0, 0, "Default", 0, 0, false},
                      OrderCase{"higher_layer_wins", "Foreground", 0, 0, "Default", 5, 0, true},
                      OrderCase{"lower_layer_loses", "Background", 9, 0, "Default", 0, 0, false},
                      OrderCase{"order_in_layer", "Default", 2, 0, "Default", 1, 0, true},
                      OrderCase{"nearer_wins_at_equal_order", "Default", 0, -1, "Default", 0, 1,
                                true},
                      OrderCase{"order_beats_distance", "Default", 0, -1, "Default", 1, 1, false}));

TEST_F(SpriteDrawing, ColourTintsAndAlphaBlends) {
    auto& sr = square("white", {0, 0, 0});
    // White times the tint, at half alpha over black: red 255 × 0.5 = 127.5, green 255 × 0.5 × 0.5
    // = 63.75, blue 0. The margin of 2 allows for rounding.
    sr.color = {1, 0.5f, 0, 0.5f};
    frames(1);
    Image::Rgba c = centre();
    EXPECT_NEAR(c.r, 128, 2);
    EXPECT_NEAR(c.g, 64, 2);
    EXPECT_EQ(c.b, 0);
}

TEST_F(SpriteDrawing, FlipMirrorsAboutTheOrigin) {
    SceneObject& o = engine->createObject("Walker");
    auto& sr = o.addComponent<SpriteRenderer>();
    sr.sprite = "dreamwalker";  // faces right, origin at its feet
    o.transform().setPosition({0, -0.8f, 0});
    frames(1);
    Image plain = draw();
    sr.flipX = true;
    Image flipped = draw();
    // Turns the flipped picture back about the screen's middle column, where the sprite's origin
    // lies at x = 0, so that it should match the plain one.
    Image mirrored(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            mirrored.setPixel(x, y, flipped.pixel(kWidth - 1 - x, y));
    ImageDifference d = compareImages(plain, mirrored, 40);
    EXPECT_LT(d.differingShare, 0.01) << saveForInspection(flipped, "flipped.png");
    EXPECT_GT(compareImages(plain, flipped, 40).differingShare, 0.01);  // it is not symmetric
}

TEST_F(SpriteDrawing, AMissingSpriteShowsChecksAndWarnsOnce) {
    LogCapture log;
    // Two sprites share one missing name over two frames and two draws, so a single warning means
    // once per name, not per sprite or draw.
    for (float x : {-0.6f, 0.6f}) {
        SceneObject& o = engine->createObject("Ghost");
        o.transform().setPosition({x, 0, 0});
        o.addComponent<SpriteRenderer>().sprite = "no-such-sprite";
    }
    frames(2);
    Image screen = draw();
    draw();
    int warnings = 0;
    for (auto& e : log.entries())
        warnings += e.message.find("no-such-sprite") != std::string::npos ? 1 : 0;
    EXPECT_EQ(warnings, 1) << log.text();
    // The placeholder is magenta and black checks around each ghost's place.
    int magenta = 0, black = 0;
    // A 60 × 60 window on the left ghost, centred at x = 160 - 0.6 × 90 = 106; each colour must
    // fill more than 500 of its 3600 pixels.
    for (int y = 60; y < 120; ++y)
        for (int x = 70; x < 130; ++x) {
            Image::Rgba p = screen.pixel(x, y);
            magenta += p == Image::Rgba{255, 0, 255, 255};
            black += p == Image::Rgba{0, 0, 0, 255};
        }
    EXPECT_GT(magenta, 500);
    EXPECT_GT(black, 500);
}

TEST_F(SpriteDrawing, AnEmptySpriteDrawsNothing) {
    SceneObject& o = engine->createObject("Nothing");
    o.addComponent<SpriteRenderer>();
    frames(1);
    EXPECT_EQ(centre(), (Image::Rgba{0, 0, 0, 255}));
}

TEST_F(SpriteDrawing, ACameraDrawsOnlyItsLayers) {
    square("red", {0, 0, 0}, "Background");
    square("blue", {0, 0, 0}, "Foreground");
    // Foreground would put blue on top, so red at the centre shows that blue was left out.
    camera->renderLayers = {SortingLayer::named("Background")};
    frames(1);
    EXPECT_EQ(centre(), (Image::Rgba{255, 0, 0, 255}));
}

TEST_F(SpriteDrawing, InactiveAndDisabledSpritesAreNotDrawn) {
    auto& red = square("red", {0, 0, 0});
    auto& blue = square("blue", {0, 0, 0});
    frames(1);
    // Blue was made later and covers red, so red can only show once blue is gone.
    blue.setEnabled(false);
    EXPECT_EQ(centre(), (Image::Rgba{255, 0, 0, 255}));
    red.object().setActive(false);
    EXPECT_EQ(centre(), (Image::Rgba{0, 0, 0, 255}));
    blue.setEnabled(true);
    EXPECT_EQ(centre(), (Image::Rgba{0, 0, 255, 255}));
}

}  // namespace
}  // namespace nl::test
