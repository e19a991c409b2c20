#include "platform/render/RenderTexture.h"

#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "render/RenderFixture.h"

namespace nl::test {
namespace {

Image solid(int w, int h, Image::Rgba c) {
    return Image(w, h, c);
}

class RenderTextures : public RenderTest {
protected:
    // A camera that sees a red square filling the left half of its 64 × 64 picture, over blue.
    Camera& shotCamera() {
        auto& rs = *engine->system<RenderSystem>();
        rs.sharedTexture("red").setPixels(solid(4, 4, {255, 0, 0, 255}));
        SceneObject& square = engine->createObject("Square");
        square.transform().setPosition({-1, 0, 0});
        auto& sr = square.addComponent<SpriteRenderer>();
        sr.texture = "red";
        sr.size = {2, 4};
        SceneObject& cam = engine->createObject("Shot Camera");
        cam.transform().setPosition({0, 0, -10});
        auto& rt = cam.addComponent<RenderTexture>();
        rt.width = rt.height = 64;
        auto& c = cam.addComponent<Camera>();
        c.orthographicSize = 2;
        c.backgroundColor = {0, 0, 1, 1};
        c.targetTexture = &rt;
        c.setEnabled(false);  // drawn only when asked
        return c;
    }
};

TEST_F(RenderTextures, ReadBackGivesTheCamerasPictureInATexture) {
    Camera& cam = shotCamera();
    frames(1);
    ASSERT_TRUE(cam.render());
    Texture& shot = engine->system<RenderSystem>()->sharedTexture("Shot");
    ASSERT_TRUE(cam.targetTexture->readInto(shot));
    ASSERT_EQ(shot.width(), 64);
    ASSERT_EQ(shot.height(), 64);
    EXPECT_EQ(shot.pixel(10, 32), (Image::Rgba{255, 0, 0, 255}));  // left half: the square
    EXPECT_EQ(shot.pixel(54, 32), (Image::Rgba{0, 0, 255, 255}));  // right half: background
    EXPECT_EQ(shot.pixel(10, 2), (Image::Rgba{255, 0, 0, 255}));   // rows run from the top
}

TEST_F(RenderTextures, ADisabledCameraDrawsOnlyWhenAsked) {
    Camera& cam = shotCamera();
    frames(1);
    draw();  // a whole frame leaves the disabled camera's picture alone
    EXPECT_TRUE(cam.targetTexture->readPixels().empty());
    cam.setEnabled(true);
    draw();
    Image picture = cam.targetTexture->readPixels();
    ASSERT_FALSE(picture.empty());
    EXPECT_EQ(picture.pixel(54, 32), (Image::Rgba{0, 0, 255, 255}));
}

// The picture taken in one scene is shown by a sprite of the next one.
TEST_F(RenderTextures, ASharedTextureOutlivesItsSceneAndShowsInTheNext) {
    Camera& cam = shotCamera();
    frames(1);
    ASSERT_TRUE(cam.render());
    ASSERT_TRUE(cam.targetTexture->readInto(std::string("Transition")));
    ASSERT_TRUE(engine->loadSceneNow("EngineDemo"));
    EXPECT_EQ(engine->find("Shot Camera"), nullptr);

    SceneObject& viewer = engine->createObject("Viewer");
    viewer.transform().setPosition({0, 0, -10});
    auto& main = viewer.addComponent<Camera>();
    main.orthographicSize = 1;  // the picture (2 × 2 units) fills the screen's height
    main.backgroundColor = {0, 0, 0, 1};
    SceneObject& picture = engine->createObject("Picture");
    auto& sr = picture.addComponent<SpriteRenderer>();
    sr.texture = "Transition";
    sr.size = {2, 2};
    frames(1);
    Image screen = draw();
    int y = kHeight / 2;
    EXPECT_EQ(screen.pixel(kWidth / 2 - 40, y), (Image::Rgba{255, 0, 0, 255}));
    EXPECT_EQ(screen.pixel(kWidth / 2 + 40, y), (Image::Rgba{0, 0, 255, 255}));
    EXPECT_EQ(screen.pixel(5, y), (Image::Rgba{0, 0, 0, 255}));  // beyond the picture
}

// A render texture's picture can be shown live under its name, right way up.
TEST_F(RenderTextures, APublishedRenderTextureShowsUpright) {
    Camera& cam = shotCamera();
    cam.setEnabled(true);
    cam.depth = -1;
    cam.object().getComponent<RenderTexture>()->name = "Live";
    cam.object().getComponent<RenderTexture>()->setEnabled(false);
    cam.object().getComponent<RenderTexture>()->setEnabled(true);  // publishes under the name
    // A marker in the top half of the shot: the picture must show it at the top.
    auto& rs = *engine->system<RenderSystem>();
    rs.sharedTexture("green").setPixels(solid(2, 2, {0, 255, 0, 255}));
    SceneObject& marker = engine->createObject("Marker");
    marker.transform().setPosition({1, 1.5f, 0});
    auto& m = marker.addComponent<SpriteRenderer>();
    m.texture = "green";
    m.size = {1, 1};
    m.sortingLayer = SortingLayer::named("Foreground");

    SceneObject& viewer = engine->createObject("Viewer");
    viewer.transform().setPosition({100, 0, -10});
    auto& main = viewer.addComponent<Camera>();
    main.orthographicSize = 1;
    SceneObject& picture = engine->createObject("Picture");
    picture.transform().setPosition({100, 0, 0});
    auto& sr = picture.addComponent<SpriteRenderer>();
    sr.texture = "Live";
    sr.size = {2, 2};
    frames(1);
    Image screen = draw();
    int cx = kWidth / 2;
    EXPECT_EQ(screen.pixel(cx + 40, 15), (Image::Rgba{0, 255, 0, 255}));  // near the top: green
    EXPECT_EQ(screen.pixel(cx + 40, kHeight - 15), (Image::Rgba{0, 0, 255, 255}));
}

}  // namespace
}  // namespace nl::test
