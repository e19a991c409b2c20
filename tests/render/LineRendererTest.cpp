/*
 * Draws one green line on black and reads single pixels back to see where it landed. The fixture
 * makes the camera and the line; each test sets the points, runs a frame, draws, and probes world
 * positions.
 */
#include "platform/render/LineRenderer.h"

#include "platform/render/Camera.h"
#include "render/RenderFixture.h"

namespace nl::test {
namespace {

class Lines : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        SceneObject& cam = engine->createObject("Main Camera");
        cam.transform().setPosition({0, 0, -10});
        auto& c = cam.addComponent<Camera>();
        c.orthographicSize = 1;  // 90 pixels to the unit
        c.backgroundColor = {0, 0, 0, 1};
        SceneObject& o = engine->createObject("Beam");
        line = &o.addComponent<LineRenderer>();
        line->color = {0, 1, 0, 1};
        line->width = 0.2f;
    }
    bool lit(const Image& img, float worldX, float worldY) {
        // Image rows grow downwards, so y is subtracted: world (0, 0.5) is pixel (160, 45).
        int x = int(kWidth / 2 + worldX * 90), y = int(kHeight / 2 - worldY * 90);
        return img.pixel(x, y).g > 200;
    }
    LineRenderer* line = nullptr;
};

TEST_F(Lines, WorldPointsAreWhereTheySay) {
    line->points = {{-1, 0.5f, 0}, {1, 0.5f, 0}};
    line->object().transform().setPosition({0, -0.8f, 0});  // ignored in world space
    frames(1);
    Image img = draw();
    EXPECT_TRUE(lit(img, 0, 0.5f));
    EXPECT_TRUE(lit(img, -0.9f, 0.5f));
    EXPECT_FALSE(lit(img, 0, 0.25f));  // outside its width
    // Where the line would lie if the object's offset were added: 0.5 - 0.8.
    EXPECT_FALSE(lit(img, 0, -0.3f));
}

TEST_F(Lines, LocalPointsFollowTheObject) {
    line->useWorldSpace = false;
    line->points = {{-1, 0, 0}, {1, 0, 0}};
    line->object().transform().setPosition({0, -0.5f, 0});
    line->object().transform().setAngle(90);  // now vertical
    frames(1);
    Image img = draw();
    EXPECT_TRUE(lit(img, 0, -0.5f));
    // Turned about the object, the line runs from y -1.5 to 0.5.
    EXPECT_TRUE(lit(img, 0, 0.3f));
    EXPECT_FALSE(lit(img, 0.6f, -0.5f));
}

TEST_F(Lines, AHiddenLineIsNotDrawnUntilShown) {
    line->points = {{-1, 0, 0}, {1, 0, 0}};
    line->setVisible(false);
    frames(1);
    EXPECT_FALSE(lit(draw(), 0, 0));
    line->setPosition(1, {1, 0.5f, 0});
    line->setVisible(true);
    // No frame runs in between, so the draw itself must pick up the moved point and the
    // visibility.
    EXPECT_TRUE(lit(draw(), 0.9f, 0.45f));
}

}  // namespace
}  // namespace nl::test
