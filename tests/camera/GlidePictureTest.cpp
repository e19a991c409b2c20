/*
 * Tests that the picture shown at the start of a glide exactly fills the screen, whatever
 * projection the new scene's camera uses. The test prepares the stored shot, the game manager's
 * flag, the camera and the transition manager, runs one step, then projects the picture's corners
 * back to pixels. All of this must be in place before that step, since the glide is set up in it.
 */
#include "camera/CameraFixture.h"
#include "platform/render/Image.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "support/CaseName.h"

namespace nl::test {
namespace {

struct Projection {
    const char* name;
    bool orthographic;
    float sizeOrFieldOfView;
    float cameraZ;
};
NL_CASE_PRINTS_ITS_NAME(Projection)

// The picture is the old screen a pixel to a pixel: wherever the glide starts, its corners must
// fall on the screen's corners through the new scene's own camera.
class GlidePicture : public CameraTest, public ::testing::WithParamInterface<Projection> {};

TEST_P(GlidePicture, CoversTheScreenThroughTheNewCamera) {
    const Projection& p = GetParam();
    const int width = Screen::width(), height = Screen::height();
    auto* renderer = engine->system<RenderSystem>();
    // The shot has the screen's own size in pixels. Its content does not matter, as only the
    // picture's geometry is checked.
    renderer->sharedTexture("TransitionShot").setPixels(Image(width, height));

    GameManager& gm = gameManager();
    gm.playTransition = true;
    SceneObject& cam = mainCamera({0, 0, p.cameraZ});
    Camera& camera = *cam.getComponent<Camera>();
    camera.orthographic = p.orthographic;
    // Both fields get the number, and the projection chosen above decides which one counts.
    camera.orthographicSize = camera.fieldOfView = p.sizeOrFieldOfView;
    cam.addComponent<CameraPan>();

    SceneObject& managerObject = engine->createObject("LevelTransitionManager");
    managerObject.transform().setPosition({20, 6, 0});
    auto& glide = managerObject.addComponent<LevelTransitionManager>();
    glide.transitionTime = 2;
    // One step of 0.02 seconds stays well inside this delay, so the camera is still at the glide's
    // start when it is checked.
    glide.initialDelay = 1;
    SceneObject& shown = engine->createObject("Picture");
    shown.transform().setParent(&managerObject.transform());
    auto& sprite = shown.addComponent<SpriteRenderer>();
    sprite.texture = "TransitionShot";
    glide.picture = &sprite;
    steps(1);

    ASSERT_TRUE(glide.Transitioning());
    ASSERT_TRUE(shown.activeInScene());
    // The camera takes x and y from the manager but keeps its own depth, on which the picture's
    // size depends in perspective.
    EXPECT_EQ(cam.transform().position(), (Vec3{20, 6, p.cameraZ}));
    Vec2 half = sprite.drawnSize() * 0.5f;
    Vec3 low = camera.worldToScreen({20 - half.x, 6 - half.y, 0});
    Vec3 high = camera.worldToScreen({20 + half.x, 6 + half.y, 0});
    EXPECT_NEAR(low.x, 0, 0.01f);
    EXPECT_NEAR(low.y, 0, 0.01f);
    EXPECT_NEAR(high.x, float(width), 0.01f);
    EXPECT_NEAR(high.y, float(height), 0.01f);
}

// The height to cover is twice the size in orthographic, 10.8 units, and 2 * distance * tan(fov /
// 2) in perspective: 11.55 at 60 degrees from 10 away, 15.13 at 35 degrees from 24 away.
INSTANTIATE_TEST_SUITE_P(Camera, GlidePicture,
                         ::testing::Values(Projection{"orthographic", true, 5.4f, -10},
                                           Projection{"perspective", false, 60, -10},
                                           Projection{"perspective_far_and_narrow", false, 35,
                                                      -24}));

}  // namespace
}  // namespace nl::test
