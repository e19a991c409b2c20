/*
 * Checks what the static TakeShot leaves in the game manager and in a second camera that draws
 * into a texture. The fixture sets up a main camera, a shot camera carrying the screenshotter, and
 * a turned player; the tests then read back the player's pose, the background colour and the
 * projection. The screen and texture heights matter, because the shot camera's view is scaled by
 * their ratio.
 */
#include "actors/Player.h"
#include "camera/TransitionScreenshotter.h"
#include "flow/FlowFixture.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Screen.h"

namespace nl::test {
namespace {

class TransitionShot : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        Screen::setSize(2560, 1440);
        SceneObject& main = engine->createObject("Main Camera");
        main.setTag("MainCamera");
        main.transform().setPosition({0, 0, -10});
        mainCamera = &main.addComponent<Camera>();
        mainCamera->orthographicSize = 5;
        mainCamera->backgroundColor = {0.2f, 0.1f, 0.3f, 1};

        // Stands apart from the main camera, so the recorded offset shows which camera it is
        // measured from: (1, 1, 0) - (4, 1, -10) = (-3, 0, 10), where the main camera would give
        // (1, 1, 10).
        SceneObject& shot = engine->createObject("Shot Camera");
        shot.transform().setPosition({4, 1, -10});
        target = &shot.addComponent<RenderTexture>();
        target->width = 1280;
        target->height = 720;
        shotCamera = &shot.addComponent<Camera>();
        shotCamera->setEnabled(false);
        shotCamera->targetTexture = target;
        shooter = &shot.addComponent<TransitionScreenshotter>();

        SceneObject& player = engine->createObject("Player");
        player.setTag("Player");
        player.transform().setPosition({1, 1, 0});
        player.transform().setAngle(30);
        player.addComponent<Player>();
    }
    // The screen size is static state, so 2560 x 1440 would otherwise carry over into later tests
    // of the same process.
    void TearDown() override {
        Screen::setSize(1280, 720);
        FlowTest::TearDown();
    }
    Camera* mainCamera = nullptr;
    Camera* shotCamera = nullptr;
    RenderTexture* target = nullptr;
    TransitionScreenshotter* shooter = nullptr;
};

TEST_F(TransitionShot, RecordsThePlayersPoseRelativeToTheShotCamera) {
    TransitionScreenshotter::TakeShot();
    EXPECT_TRUE(manager->playTransition);
    EXPECT_NEAR(manager->cameraToPlayerOffset.x, -3, 1e-5);
    EXPECT_NEAR(manager->cameraToPlayerOffset.y, 0, 1e-5);
    EXPECT_NEAR(manager->cameraToPlayerOffset.z, 10, 1e-5);
    EXPECT_NEAR(manager->playerRotation.zDegrees(), 30, 1e-3);
    EXPECT_EQ(shotCamera->backgroundColor, mainCamera->backgroundColor);
}

TEST_F(TransitionShot, MatchesTheMainCamerasProjection) {
    TransitionScreenshotter::TakeShot();
    EXPECT_TRUE(shotCamera->orthographic);
    // 5 * 720 / 1440 = 2.5: half the pixels show half the height, so a world unit covers equally
    // many pixels in both views.
    EXPECT_NEAR(shotCamera->orthographicSize, 2.5f, 1e-5);

    mainCamera->orthographic = false;
    mainCamera->fieldOfView = 60;
    TransitionScreenshotter::TakeShot();
    EXPECT_FALSE(shotCamera->orthographic);
    // In perspective the tangent of the half angle is scaled, not the angle itself: atan(tan 30 *
    // 0.5) is about 16.1 degrees, so the result is about 32.2 and not 30.
    EXPECT_NEAR(shotCamera->fieldOfView,
                2 * std::atan(std::tan(30 * 3.14159265 / 180) * 0.5) * 180 / 3.14159265, 1e-3);
}

TEST_F(TransitionShot, NoScreenshotterTurnsTheGlideOff) {
    engine->destroy(shooter->object());
    frames(1);
    // Starts as true, so the false below has to come from TakeShot.
    manager->playTransition = true;
    TransitionScreenshotter::TakeShot();
    EXPECT_FALSE(manager->playTransition);
}

}  // namespace
}  // namespace nl::test
