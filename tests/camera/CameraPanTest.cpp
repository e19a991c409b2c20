/*
 * Checks where the camera director aims and how it gets there, frame by frame, in small scenes
 * built by hand. A test places the actors, bounds and mode, runs frames of 0.02 seconds and
 * compares the camera's position with the expected one. Eased modes cover a fraction of the
 * remaining way per frame, while focusPlayer lands at once. The director settles its opening mode
 * by scene on its first frame, so a test that wants to influence that choice must act before the
 * first step.
 */
#include <string>

#include "camera/CameraFixture.h"

namespace nl::test {
namespace {

class Director : public CameraTest {
protected:
    // The director at (0, 0, -10), bounds x in [-5, 5] and y in [-3, 3], the player at (8, 1)
    // and the dreamer at (-1, -7); the first frame has passed.
    CameraPan& stage() {
        gameManager();
        CameraPan& cam = director();
        cam.xMin = -5, cam.xMax = 5, cam.yMin = -3, cam.yMax = 3;
        player({8, 1});
        dreamer({-1, -7});
        // The dreamer registers with the game manager in this frame; before it, PanToDreamer has
        // nothing to aim at.
        steps(1);
        return cam;
    }
};

// Targets are given after clamping: the player at (8, 1) is followed at (5, 1) because xMax is 5,
// and the dreamer at (-1, -7) at (-1, -3) because yMin is -3.
struct ModeCase {
    const char* operation;  // the mode is switched through the named operation
    Vec3 cameraFrom;
    Vec3 target;
    bool eased;
};
void PrintTo(const ModeCase& c, std::ostream* os) {
    *os << c.operation << "_from_" << c.cameraFrom.x << "_" << c.cameraFrom.y << "_"
        << c.cameraFrom.z;
}

class DirectorModes : public Director, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(DirectorModes, MoveTowardTheirTargetInTheLateFrame) {
    const ModeCase& c = GetParam();
    CameraPan& cam = stage();
    cam.transform().setPosition(c.cameraFrom);
    ASSERT_TRUE(cam.callOperation(c.operation));
    expectNear(cam.GetTargetPos(), c.target);
    steps(1);
    // An eased frame covers 2% of the way: PanToMap from (2, 1) goes to (1.96, 0.98). Depth is
    // eased as well, so the case starting at z -4 passes -4.12 on its way to -10.
    Vec3 expected = c.eased ? c.cameraFrom + (c.target - c.cameraFrom) * 0.02f : c.target;
    expectNear(cam.transform().position(), expected);
    steps(1);  // and on the next frame again
    if (!c.eased) expectNear(cam.transform().position(), c.target);
}

INSTANTIATE_TEST_SUITE_P(Camera, DirectorModes,
                         ::testing::Values(ModeCase{"PanToMap", {2, 1, -10}, {0, 0, -10}, true},
                                           ModeCase{"PanToPlayer", {0, 0, -10}, {5, 1, -10}, true},
                                           ModeCase{
                                               "PanToDreamer", {0, 0, -10}, {-1, -3, -10}, true},
                                           ModeCase{"focusPlayer", {0, 0, -10}, {5, 1, -10}, false},
                                           ModeCase{"PanToPlayer", {1, 1, -4}, {5, 1, -10}, true}));

TEST_F(Director, UnknownModeStandsStillAndTargetsTheOrigin) {
    CameraPan& cam = stage();
    cam.transform().setPosition({2, 2, -10});
    cam.cameraMode = static_cast<CameraPan::CameraMode>(7);
    steps(3);
    EXPECT_EQ(cam.transform().position(), (Vec3{2, 2, -10}));
    EXPECT_EQ(cam.GetTargetPos(), Vec3{});
}

TEST_F(Director, BoundsHoldTheFollowButNotTheMapView) {
    CameraPan& cam = stage();
    Player::ins->transform().setPosition({20, -9, 0});
    cam.PanToPlayer();
    // The remaining distance shrinks by a factor of 0.98 a frame, so after 400 frames about 0.03%
    // of it is left, well inside the tolerance of 0.01. The limits are asserted on each frame, so
    // a brief overshoot fails too.
    for (int i = 0; i < 400; ++i) {
        steps(1);
        ASSERT_LE(cam.transform().position().x, 5.0f);
        ASSERT_GE(cam.transform().position().y, -3.0f);
        ASSERT_EQ(cam.transform().position().z, -10.0f);
    }
    expectNear(cam.transform().position(), {5, -3, -10}, 1e-2f);

    cam.startCameraPos = {9, 6, -10};  // a map view outside the follow rectangle
    cam.PanToMap();
    steps(600);
    expectNear(cam.transform().position(), {9, 6, -10}, 1e-2f);
}

// Eased steps scale with game time and have no length at scale zero; focusPlayer sets the position
// outright, so it still works in a paused game.
TEST_F(Director, TimeScaleZeroHoldsTheEasedModesOnly) {
    CameraPan& cam = stage();
    engine->time().setTimeScale(0);
    for (const char* op : {"PanToMap", "PanToPlayer", "PanToDreamer"}) {
        cam.transform().setPosition({1, 2, -10});
        cam.callOperation(op);
        steps(5);
        EXPECT_EQ(cam.transform().position(), (Vec3{1, 2, -10})) << op;
    }
    cam.focusPlayer();
    steps(1);
    EXPECT_EQ(cam.transform().position(), (Vec3{5, 1, -10}));
}

TEST_F(Director, ALongFrameArrivesInOneStep) {
    CameraPan& cam = stage();
    cam.panTime = 4;
    cam.PanToDreamer();
    engine->runFrame(0.5f);  // counts as a third of a second: 4 x 1/3 is past 1
    // The factor has to stop at 1: an uncapped 4/3 would carry the camera past the target.
    EXPECT_EQ(cam.transform().position(), (Vec3{-1, -3, -10}));
}

TEST_F(Director, StandsAsideWhileATransitionRuns) {
    CameraPan& cam = stage();
    auto& transition = engine->createObject("Transition").addComponent<TestTransition>();
    // The flag is not switched on first: the manager is expected to count as transitioning from
    // its creation, and even focusPlayer has to wait for it.
    for (const char* op : {"PanToMap", "PanToPlayer", "PanToDreamer", "focusPlayer"}) {
        cam.transform().setPosition({1, 2, -10});
        cam.callOperation(op);
        steps(3);
        EXPECT_EQ(cam.transform().position(), (Vec3{1, 2, -10})) << op;
    }
    transition.set(false);
    steps(1);
    EXPECT_EQ(cam.transform().position(), (Vec3{5, 1, -10}));

    // Destroyed with its flag still on, the manager must not go on holding the camera; the mode is
    // still focusPlayer, so the first free frame lands on the player.
    transition.set(true);
    engine->destroy(transition.object());
    cam.transform().setPosition({1, 2, -10});
    steps(1);  // destroyed at the end of that frame
    steps(1);
    EXPECT_EQ(cam.transform().position(), (Vec3{5, 1, -10}));
}

TEST_F(Director, SwitchingEasesFromWhereTheCameraStands) {
    CameraPan& cam = stage();
    cam.focusPlayer();
    steps(1);
    ASSERT_EQ(cam.transform().position(), (Vec3{5, 1, -10}));
    cam.PanToDreamer();
    steps(1);
    expectNear(cam.transform().position(), Vec3{5, 1, -10} + Vec3{-6, -4, 0} * 0.02f);
}

TEST_F(Director, AMissingActorLeavesTheCameraWhereItIs) {
    CameraPan& cam = director({1, 2, -10});
    // With neither a player nor a game manager, the target falls back to the place where the
    // camera already stands, which leaves no distance to cover.
    cam.cameraMode = CameraPan::CameraMode::panToPlayer;
    steps(3);
    EXPECT_EQ(cam.transform().position(), (Vec3{1, 2, -10}));
    EXPECT_EQ(cam.GetTargetPos(), (Vec3{1, 2, -10}));
    cam.PanToDreamer();  // no game manager, so no dreamer either
    steps(3);
    EXPECT_EQ(cam.transform().position(), (Vec3{1, 2, -10}));
}

TEST_F(Director, OtherScenesKeepTheAuthoredMode) {
    CameraPan& cam = director();
    cam.cameraMode = CameraPan::CameraMode::panToPlayer;
    steps(1);
    EXPECT_EQ(cam.cameraMode, CameraPan::CameraMode::panToPlayer);
    EXPECT_EQ(cam.scene, "Stage");
    // Taken from the transform on the first frame; this is the place PanToMap returns to.
    EXPECT_EQ(cam.startCameraPos, (Vec3{0, 0, -10}));
}

class BedroomDirector : public CameraTest {
    std::string sceneName() const override { return "0_Bedroom"; }
};

TEST_F(BedroomDirector, StartsOnTheMapView) {
    CameraPan& cam = director();
    cam.cameraMode = CameraPan::CameraMode::focusPlayer;
    steps(1);
    EXPECT_EQ(cam.cameraMode, CameraPan::CameraMode::panToMap);
}

class SaveChildDirector : public CameraTest {
    std::string sceneName() const override { return "1_SaveChild"; }

protected:
    // Runs no frame, unlike the stage of Director, so a test can still act before the opening mode
    // is settled. The bounds of 20 leave both actors unclamped.
    CameraPan& stage() {
        gameManager();
        CameraPan& cam = director();
        cam.xMin = -20, cam.xMax = 20, cam.yMin = -20, cam.yMax = 20;
        player({3, 1});
        dreamer({-4, 2});
        return cam;
    }
};

TEST_F(SaveChildDirector, FirstEntryPlaysTheIntroduction) {
    CameraPan& cam = stage();
    Body* body = Player::ins->playerRb.get();
    steps(1);
    double start = engine->time().time();
    EXPECT_EQ(cam.cameraMode, CameraPan::CameraMode::focusPlayer);
    EXPECT_EQ(cam.transform().position(), (Vec3{3, 1, -10}));
    bool sawDreamer = false;
    while (engine->time().time() - start < 6) {
        steps(1);
        double t = engine->time().time() - start;
        auto mode = cam.cameraMode;
        // The map view and the world's release come in the same frame.
        ASSERT_EQ(mode == CameraPan::CameraMode::panToMap, body->simulated()) << t;
        // The player is shown until 2 seconds, the dreamer until 5, then the map. The gaps of 0.01
        // around each switch leave open on which side of it a frame's time is rounded.
        if (t < 1.99) {
            ASSERT_EQ(mode, CameraPan::CameraMode::focusPlayer) << t;
        } else if (t > 2.01 && t < 4.99) {
            ASSERT_EQ(mode, CameraPan::CameraMode::panToDreamer) << t;
        } else if (t > 5.01) {
            ASSERT_EQ(mode, CameraPan::CameraMode::panToMap) << t;
        }
        sawDreamer = sawDreamer || mode == CameraPan::CameraMode::panToDreamer;
    }
    EXPECT_TRUE(sawDreamer);
}

TEST_F(SaveChildDirector, TheIntroductionWaitsOnScaledTime) {
    CameraPan& cam = stage();
    steps(1);
    engine->time().setTimeScale(0);
    // This is 8 seconds of unscaled time, longer than the whole introduction, so a timer running
    // on real time would have changed the mode.
    for (int i = 0; i < 400; ++i)
        engine->runFrame(0.02f);
    EXPECT_EQ(cam.cameraMode, CameraPan::CameraMode::focusPlayer);
}

TEST_F(SaveChildDirector, ARestartGoesStraightToTheMapView) {
    GameManager::restarted = true;
    CameraPan& cam = stage();
    steps(1);
    EXPECT_EQ(cam.cameraMode, CameraPan::CameraMode::panToMap) << "from the very first frame";
    EXPECT_EQ(cam.transform().position(), (Vec3{0, 0, -10}));
    cam.transform().setPosition({6, 6, -10});
    steps(1);
    expectNear(cam.transform().position(), Vec3{6, 6, -10} * 0.98f + Vec3{0, 0, -10} * 0.02f);
    // Another 8 seconds, past both switching times, show that no introduction is still pending.
    steps(400);
    EXPECT_EQ(cam.cameraMode, CameraPan::CameraMode::panToMap);
}

}  // namespace
}  // namespace nl::test
