#pragma once
#include "actors/ActorsFixture.h"
#include "actors/Dreamer.h"
#include "camera/CameraPan.h"
#include "camera/LevelTransitionManager.h"
#include "platform/render/Camera.h"

namespace nl::test {

// A scene-to-scene transition manager whose flag the test alone switches on and off: it glides
// nothing.
class TestTransition : public LevelTransitionManager {
public:
    void set(bool on) { transitioning_ = on; }
    void onFirstFrame() override {}
    void onLateFrame() override {}
};

class CameraTest : public ActorsTest {
protected:
    SceneObject& mainCamera(Vec3 at = {0, 0, -10}) {
        SceneObject& o = engine->createObject("Main Camera");
        o.setTag("MainCamera");
        o.transform().setPosition(at);
        o.addComponent<Camera>();
        return o;
    }
    CameraPan& director(Vec3 at = {0, 0, -10}) { return mainCamera(at).addComponent<CameraPan>(); }
    // A dreamer that registers with the game manager on its first frame.
    Dreamer& dreamer(Vec2 at) {
        SceneObject& o = engine->createObject("Dreamer");
        o.transform().setPosition(Vec3(at));
        return o.addComponent<Dreamer>();
    }
    static void expectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
        EXPECT_NEAR(a.x, b.x, eps);
        EXPECT_NEAR(a.y, b.y, eps);
        EXPECT_NEAR(a.z, b.z, eps);
    }
};

}  // namespace nl::test
