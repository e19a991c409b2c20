/*
 * Plays the exam walls' prototype scene: four types of wall, the nightmares they release, the
 * paint brush, and the panels that lead back to the menu. Touching a wall marks its type as
 * touched, and the wall comes down once the type's list of nightmares is empty. The manager works
 * through that list frame by frame, so several tests count frames exactly. Some tests fly with the
 * autopilot, while others set the touched flags or the mouse directly to reach one rule quickly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "camera/CameraPan.h"
#include "game/WholeGame.h"
#include "levels/prototypes/DreamerExamphobiaAnimation.h"
#include "levels/prototypes/ExamphobiaLevelManager.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UIText.h"
#include "support/ScreenSize.h"
#include "support/ScreenSizeScope.h"

namespace nl::test {
namespace {

// The exam walls' scene, opened directly, with the real templates and animations.
class ExamWalls : public WholeGame {
protected:
    std::string firstScene() const override { return "ExamWalls"; }
    // After the first frame, waits up to three seconds for the player's body to be simulated, so
    // that the tests begin in a running world. Player::ins is tested first because it may still be
    // null.
    void SetUp() override {
        WholeGame::SetUp();
        frame();
        runUntil([&] { return Player::ins && Player::ins->playerRb->simulated(); }, 3);
    }
    // Looked up afresh on each call and dereferenced at once, so it may be used only while the
    // exam scene is open.
    ExamphobiaLevelManager& manager() const {
        return *engine->find("ExamphobiaLevelManager")->getComponent<ExamphobiaLevelManager>();
    }
    // Types count from 1 and the Walls list from 0, so type 4 is Walls[3].
    bool wallUp(int type) const {
        return manager().Walls[static_cast<std::size_t>(type - 1)]->activeFlag();
    }
    CameraPan& camera() const {
        return *engine->findWithTag("MainCamera")->getComponent<CameraPan>();
    }
    // Flies into the wall until its type counts as touched.
    bool bump(int type) {
        Vec2 wall =
            manager().Walls[static_cast<std::size_t>(type - 1)]->transform().position().xy();
        // The approach ends 1.2 units to the left of the wall at the player's present height, so
        // that the push that follows is purely sideways.
        Vec2 before = wall - Vec2{1.2f, 0};
        if (!flyTo({before.x, playerAt().y}, 0.4f, 10)) return false;
        PilotHand pilot(*engine);
        bool touched = runUntil(
            [&] {
                // Aims at the wall's x but at the player's own height, read anew on each poll, so
                // the pilot never climbs or sinks towards the wall's centre.
                pilot.steer({wall.x, playerAt().y}, 0);
                return manager().Touched(type);
            },
            4);
        pilot.lieFlat();
        return touched;
    }
    // Pops every nightmare about, nearest first.
    void popNightmares() {
        // The list is fetched again for every try, since popping one nightmare changes it. Twelve
        // tries of at most 8 seconds bound the loop even if a nightmare cannot be reached.
        for (int tries = 0; tries < 12; ++tries) {
            std::vector<SceneObject*> left = engine->findAllWithTag("Nightmare");
            if (left.empty()) return;
            // Becomes null once the nightmare is destroyed, which is how the wait below knows that
            // it was popped.
            Ref<SceneObject> target = left.front();
            // Noted beforehand for the failure message, because the target may be gone by the time
            // the message is built.
            Vec2 spot = target->transform().position().xy();
            PilotHand pilot(*engine);
            runUntil(
                [&] {
                    if (!target) return true;
                    pilot.steer(target->transform().position().xy(), 0);
                    return false;
                },
                8);
            pilot.lieFlat();
            EXPECT_FALSE(target) << "popped at " << spot.x << ", " << spot.y;
        }
    }
};

// A list loses at most one dead entry a frame. The first frame removes the two objects but leaves
// the size at 2, the second makes it 1, and the third empties it and takes the wall down.
TEST_F(ExamWalls, TwoNightmaresGoneInOneFrameClearTheWallTwoFramesLater) {
    // Touching and spawning are done by hand here, so no flight or camera move disturbs the frame
    // count.
    manager().WallType1Touched = true;
    manager().CreateWallType1Enemies();
    ASSERT_EQ(manager().NightmareOne.size(), 2u) << "one for each spawn point";
    for (auto& n : manager().NightmareOne)
        engine->destroy(*n);
    frame();  // they go at the end of this one
    EXPECT_EQ(manager().NightmareOne.size(), 2u);
    frame();
    EXPECT_EQ(manager().NightmareOne.size(), 1u) << "one entry a frame";
    EXPECT_TRUE(wallUp(1));
    frame();
    EXPECT_TRUE(manager().NightmareOne.empty());
    EXPECT_FALSE(wallUp(1));
}

TEST_F(ExamWalls, ATypeWithoutSpawnPointsIsClearedTheFrameAfterItsWallIsTouched) {
    Ref<SceneObject> player = &Player::ins->object();
    Vec2 wall = manager().Walls[3]->transform().position().xy();
    Player::ins->playerRb->setPosition(wall - Vec2{0.9f, 0});
    // Body and transform are both moved, so that they agree on where the player is before the
    // push. At 8 units a second, the 0.9 units to the wall's centre take little over a tenth of a
    // second.
    player->transform().setPosition(Vec3(wall - Vec2{0.9f, 0}));
    Player::ins->playerRb->setVelocity({8, 0});
    ASSERT_TRUE(runUntil([&] { return manager().WallType4Touched; }, 1));
    EXPECT_TRUE(manager().NightmareFour.empty());
    // The camera shows the whole room even though this type has no nightmares to show.
    EXPECT_EQ(camera().cameraMode, CameraPan::CameraMode::panToMap);
    frame();
    EXPECT_FALSE(wallUp(4));
    EXPECT_TRUE(wallUp(3)) << "the other types stay";
}

// The paint tool: the first paper is always placed, none nearer than the spacing to the one
// before while the button is held.
TEST_F(ExamWalls, ThePaintBrushKeepsItsSpacing) {
    Input& input = *engine->system<Input>();
    Camera& cam = *Camera::main();
    SceneObject* level = engine->find("PrototypedLevel");
    ASSERT_TRUE(level);
    auto papers = [&] { return level->transform().childCount(); };
    auto worldAt = [&](Vec2 px) { return cam.screenToWorld({px.x, px.y, 0}).xy(); };
    Vec2 start{300, 300};
    // Turns the world distance covered by one pixel into pixels per unit: if a pixel spans 0.02
    // units, a unit is 50 pixels. The offsets below can then be given in world units at any zoom.
    float pxPerUnit = 1 / Vec2::distance(worldAt(start), worldAt(start + Vec2{1, 0}));
    input.moveMouse(start);
    frame();
    EXPECT_EQ(papers(), 0u) << "nothing without the button";
    input.pressMouseButton(0);
    frame();
    EXPECT_EQ(papers(), 1u) << "the first paper";
    frame();
    EXPECT_EQ(papers(), 1u) << "not on the same spot again";
    input.moveMouse(start + Vec2{0.2f * pxPerUnit, 0});  // spacing 0.3
    frame();
    EXPECT_EQ(papers(), 1u);
    // The spacing counts from the last paper placed, not from the last mouse position. This spot
    // is 0.4 from the paper but only 0.2 from the refused spot, and a paper is still placed.
    input.moveMouse(start + Vec2{0.4f * pxPerUnit, 0});
    frame();
    EXPECT_EQ(papers(), 2u);
    input.releaseMouseButton(0);
    // Three units is far beyond the spacing, so only the released button can be what stops a paper
    // here.
    input.moveMouse(start + Vec2{3 * pxPerUnit, 0});
    frame();
    EXPECT_EQ(papers(), 2u) << "the button let go";
}

TEST_F(ExamWalls, EveryWallTypeClearedByTheAutopilotAndTheDreamerReached) {
    LogCapture log;
    DreamerExamphobiaAnimation& dreamer =
        *engine->find("ExamDreamer")->getComponent<DreamerExamphobiaAnimation>();
    for (int type = 1; type <= 4; ++type) {
        SCOPED_TRACE("wall " + std::to_string(type));
        ASSERT_TRUE(bump(type));
        // Decides whether the pause and the camera's view of the room are checked. It is true for
        // type 4 as well, which has no spawn points but still swings the camera out when touched.
        bool spawns = type != 3;
        if (spawns) {
            EXPECT_EQ(camera().cameraMode, CameraPan::CameraMode::panToMap) << "the whole room";
            EXPECT_FALSE(Player::ins->playerRb->simulated()) << "the world holds";
            EXPECT_TRUE(runUntil([&] { return Player::ins->playerRb->simulated(); }, 3.2f));
            EXPECT_EQ(camera().cameraMode, CameraPan::CameraMode::focusPlayer);
        }
        popNightmares();
        EXPECT_TRUE(runUntil([&] { return !wallUp(type); }, 0.2f));
        // Each fallen wall raises the happiness by one, so after the wall of a given type it
        // equals that type's number.
        EXPECT_EQ(dreamer.happiness, type);
    }
    // The number follows the word without a space, and the check needs the text exactly so.
    EXPECT_TRUE(log.contains(LogLevel::Info, "[DreamerExamphobiaAnimation] Happiness increased4"));
    PilotHand pilot(*engine);
    Vec2 child = at("ExamDreamer");
    ASSERT_TRUE(runUntil(
        [&] {
            pilot.steer(child, 0);
            return engine->find("ExamCanvas/WinPanel") != nullptr;
        },
        10))
        << "the child reached; the player at " << playerAt().x << ", " << playerAt().y;
    EXPECT_FALSE(Player::ins->playerRb->simulated()) << "the world holds";
    click("ExamCanvas/WinPanel/Box/Back");
    frame();
    EXPECT_TRUE(inScene("MainMenu"));
    EXPECT_EQ(log.count(LogLevel::Warning) + log.count(LogLevel::Error), 0) << log.text();
}

TEST_F(ExamWalls, APressOnTheMenuButtonPaintsNoPaper) {
    Input& input = *engine->system<Input>();
    SceneObject* level = engine->find("PrototypedLevel");
    ASSERT_TRUE(level);
    UIRect menu;
    ASSERT_TRUE(engine->system<UISystem>()->screenRect(*engine->find("ExamCanvas/Menu"), menu));
    // The rectangle is in the same screen pixels as the mouse, so its centre can be used directly.
    input.moveMouse(menu.center());
    input.pressMouseButton(0);
    frames(3);
    EXPECT_EQ(level->transform().childCount(), 0u) << "the press is the button's";
    // The mouse button is still held from the press on the menu. The brush starts as soon as the
    // pointer leaves the button, without a second press.
    input.moveMouse(menu.center() + Vec2{0, -300});
    frame();
    EXPECT_EQ(level->transform().childCount(), 1u) << "off the button the brush paints";
    input.releaseMouseButton(0);
}

TEST_F(ExamWalls, OnceEveryWallIsDownAPanelSaysSoAndLeadsBackToTheMenu) {
    EXPECT_FALSE(engine->find("ExamCanvas/WallsDown"));
    for (int type = 1; type <= 3; ++type)
        manager().Touched(type) = true;
    // A wall stays up while its list has entries, so the nightmares in the scene are removed along
    // with setting the flags.
    for (SceneObject* n : engine->findAllWithTag("Nightmare"))
        engine->destroy(*n);
    // Several frames are needed because dead entries leave a list one at a time before its wall
    // can fall.
    frames(6);
    for (int type = 1; type <= 3; ++type)
        ASSERT_FALSE(wallUp(type)) << type;
    EXPECT_FALSE(engine->find("ExamCanvas/WallsDown")) << "not while a wall stands";
    manager().Touched(4) = true;
    frames(3);
    ASSERT_FALSE(wallUp(4));
    ASSERT_TRUE(engine->find("ExamCanvas/WallsDown"));
    SceneObject* title = engine->find("ExamCanvas/WallsDown/Title");
    EXPECT_EQ(title->getComponent<UIText>()->text, "Every wall is down!");
    click("ExamCanvas/WallsDown/Back");
    ASSERT_TRUE(runUntil([&] { return inScene("MainMenu"); }, 2));
}

// The caption at the foot of the room: at no screen shape over a wall of papers.
class ExamCaption : public ExamWalls, public ::testing::WithParamInterface<ScreenSize> {
    // As a member it is built together with the fixture, before SetUp opens the scene, so the
    // scene is laid out for this screen size from the start.
    ScreenSizeScope screen_{GetParam().width, GetParam().height};
};

TEST_P(ExamCaption, LiesOverNoWall) {
    UIRect hint;
    ASSERT_TRUE(engine->system<UISystem>()->screenRect(*engine->find("ExamCanvas/HintBack"), hint));
    Camera* camera = Camera::main();
    for (const Ref<SceneObject>& wall : manager().Walls) {
        Transform& t = wall->transform();
        // Half the drawn size, scaled by the wall's world scale below, gives the two opposite
        // corners, low and high, that are turned into screen pixels.
        Vec2 half = wall->getComponent<SpriteRenderer>()->drawnSize() * 0.5f;
        Vec3 scale = t.worldScale();
        Vec3 low =
            camera->worldToScreen(t.position() - Vec3{half.x * scale.x, half.y * scale.y, 0});
        Vec3 high =
            camera->worldToScreen(t.position() + Vec3{half.x * scale.x, half.y * scale.y, 0});
        // Two rectangles are apart if on either axis one ends before the other begins, and
        // touching edges count as apart. A caption from y 20 to 60 and a wall from y 75 up are
        // clear of each other whatever their x.
        bool apart = hint.x + hint.width <= low.x || high.x <= hint.x ||
                     hint.y + hint.height <= low.y || high.y <= hint.y;
        EXPECT_TRUE(apart) << wall->name() << " from " << low.y << " to " << high.y
                           << "; the caption from " << hint.y << " to " << hint.y + hint.height;
    }
}

// All four screens are 720 pixels high, so only the width changes from 4:3 to 21:9.
INSTANTIATE_TEST_SUITE_P(Shapes, ExamCaption,
                         ::testing::Values(ScreenSize{"4x3", 960, 720},
                                           ScreenSize{"16x9", 1280, 720},
                                           ScreenSize{"20x9", 1600, 720},
                                           ScreenSize{"21x9", 1680, 720}));

}  // namespace
}  // namespace nl::test
