/*
 * Plays the balance level from its real content, once to a win and twice to a loss, and measures
 * its on-screen text against the art at several screen shapes. Each run first flies the player
 * into the dreamer and waits until the plank can be steered; after that either the pilot holds the
 * plank or the phone is left flat so that it tips. The wave index is static and outlives a reload,
 * which is how a lost level resumes at the wave reached.
 */
#include <set>

#include "levels/pressure/BalanceLevel.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UIText.h"
#include "support/ScreenSizeScope.h"

namespace nl::test {
namespace {

// The whole level, played: into the dreamer, up onto its head, and the waves held by a pilot that
// watches the plank and the boxes.
class BalancePlay : public BalanceLevel {
protected:
    // Every wave message shown while the pilot plays, in order.
    std::vector<std::string> completions;
    // Called once a frame, it adds a message only when it differs from the last one kept, so a
    // text that stays up for many frames gives one entry. A hidden text reads as empty and is
    // skipped.
    void note() {
        std::string message = shownText("BalanceCanvas/WaveComplete");
        if (!message.empty() && (completions.empty() || completions.back() != message))
            completions.push_back(message);
    }
    bool balanceAndNote(const std::function<bool()>& done, float seconds) {
        return balanceUntil(
            [&] {
                // Noting comes before the check, so a message that is up in the very frame the
                // condition comes true is still recorded.
                note();
                return done();
            },
            seconds);
    }
};

TEST_F(BalancePlay, TheLevelOpensOnItsOwnAndRunsWithoutAComplaint) {
    // The capture starts before the flight to the dreamer, so complaints from the approach count
    // as well as those from the wave.
    LogCapture log;
    enterTheLevel();
    run(3);
    EXPECT_EQ(log.count(LogLevel::Warning) + log.count(LogLevel::Error), 0) << log.text();
    EXPECT_EQ(LevelManager::BaseInstance(), &manager());
    EXPECT_EQ(gm().LevelManager.get(), &manager().object());
    EXPECT_EQ(gm().LevelManager->name(), "PressureLevelManager3");
    EXPECT_GE(manager().waveData.size(), 3u);
    // Compares each wave with the one before it. The number of boxes must grow strictly, while the
    // drop interval and the drop distance may stay the same.
    for (std::size_t i = 1; i < manager().waveData.size(); ++i) {
        const BalanceWaveData &easier = manager().waveData[i - 1], &harder = manager().waveData[i];
        EXPECT_GT(harder.totalCubes, easier.totalCubes) << "wave " << i + 1;
        EXPECT_LE(harder.dropIntervalMax, easier.dropIntervalMax) << "wave " << i + 1;
        EXPECT_GE(harder.dropDistanceMax, easier.dropDistanceMax) << "wave " << i + 1;
    }
}

TEST_F(BalancePlay, APilotHoldingThePlankLevelWinsEveryWaveAndTheLevel) {
    enterTheLevel();
    EXPECT_TRUE(looping("balancebg"));
    EXPECT_TRUE(looping("cycle"));
    EXPECT_EQ(shownText("BalanceCanvas/Wave"), "Wave: 1/3");
    EXPECT_FALSE(shown("Balance/FakePlane")) << "the real plank took its place";
    EXPECT_TRUE(shown("Balance/BottomPlane"));

    float steepest = 0;
    ASSERT_TRUE(balanceAndNote(
        [&] {
            // The stop condition runs every frame, so it also serves to sample the tilt. The plank
            // is looked up afresh each time and may be absent, and the absolute value counts a
            // lean to either side.
            if (Body* rb = plankBody()) steepest = std::max(steepest, std::fabs(rb->rotation()));
            return manager().WinOnce;
        },
        120))
        << "reached wave " << HealthyCycleLevelManager::waveIndex + 1;
    EXPECT_LT(steepest, 30) << "the pilot kept it near level";
    EXPECT_FALSE(gameOver());
    EXPECT_EQ(completions,
              (std::vector<std::string>{"Wave 1 of 3 Completed!", "Wave 2 of 3 Completed!",
                                        "Wave 3 of 3 Completed!"}));
    EXPECT_FALSE(Player::ins->object().activeFlag()) << "the player leaves with the last wave";

    // The dreamer's win animation clears the scene and completes the level.
    recorder->clearRequests();
    // The win panel is the last thing to appear, so the checks on the cleared scene, the saved
    // progress and the sounds wait for it.
    ASSERT_TRUE(runUntil([&] { return gm().NextLvl->activeFlag(); }, 5));
    EXPECT_FALSE(shown("Balance/BottomPlane"));
    EXPECT_FALSE(shown("BoxHolder"));
    EXPECT_EQ(gm().gameState, GameManager::GameState::WIN);
    EXPECT_EQ(gm().sceneToLoad, "0_BedRoom");
    SceneObject& title = GameManager::ins->NextLvl->transform().find("Panel/Title")->object();
    EXPECT_TRUE(title.activeFlag());
    EXPECT_EQ(title.transform().find("Text")->object().getComponent<UIText>()->text,
              "The plank holds level");
    EXPECT_EQ(gm().GetVignetteData("House2_Pressure")->miniLevel, 3);
    EXPECT_TRUE(saved("VignetteDictionary.fun"));
    // The requests were cleared once the last wave was won, so an exact match means this sound was
    // asked for once and no other with it.
    EXPECT_EQ(played(), std::vector<std::string>{"balancewin"});
    EXPECT_FALSE(playing("balancebg"));
    EXPECT_EQ(HealthyCycleLevelManager::waveIndex, 0) << "a win starts the next visit at wave 1";
}

TEST_F(BalancePlay, HoldingThePhoneStillLosesAndTheLevelRestartsAtTheWaveReached) {
    enterTheLevel();
    // The index counts from 0, so 1 means the second wave has been reached.
    ASSERT_TRUE(balanceAndNote([&] { return HealthyCycleLevelManager::waveIndex == 1; }, 40));
    EXPECT_EQ(completions, std::vector<std::string>{"Wave 1 of 3 Completed!"});

    // Now the phone lies still: the boxes tip the plank over.
    PlankPilot(*engine).tilt(0);
    // This waits with the plain runner and not with the pilot's, so nobody corrects the plank
    // after the roll of 0.
    ASSERT_TRUE(runUntil([&] { return gameOver(); }, 40)) << "the still phone lost";
    float turned = std::fabs(plankBody()->rotation());
    EXPECT_GT(turned, 59) << "lost by the turn of the plank";
    EXPECT_TRUE(Player::ins->PlayerAnimator->isInState("Sad"));
    // Half a second has to end before the sad animation reloads the level, because the next line
    // reads the plank's body without checking that it is there.
    run(0.5f);
    EXPECT_GT(std::fabs(plankBody()->rotation()), turned)
        << "the plank keeps falling after the loss";

    // The player's sad animation reloads the level, which starts over at the second wave.
    SceneObject* before = &manager().object();
    // During the reload there may be no manager at all, so the instance is tested before its
    // object is compared with the old one.
    ASSERT_TRUE(runUntil(
        [&] { return HealthyCycleLevelManager::Instance() && &manager().object() != before; }, 4));
    EXPECT_EQ(gm().DieTimes, 1);
    EXPECT_EQ(HealthyCycleLevelManager::waveIndex, 1);
    // The reloaded level begins with the approach again, so the player must fly to the dreamer
    // before the counters can be read. Index 1 is then shown as wave 2.
    enterTheLevel();
    EXPECT_EQ(shownText("BalanceCanvas/Wave"), "Wave: 2/3");
    EXPECT_EQ(manager().CubesLeft(), 5);
}

TEST_F(BalancePlay, ATippedPlankSaysSoOverTheLevelBegunAgain) {
    enterTheLevel();
    EXPECT_EQ(lossNote(), "");
    PlankPilot(*engine).tilt(0);
    ASSERT_TRUE(runUntil([&] { return gameOver(); }, 40)) << "the still phone lost";
    const std::string line = "The plank tipped over. Tilt the other way to keep it level!";
    EXPECT_EQ(lossNote(), line);
    // The loss is counted by the time the level has begun again. One more frame lets the new scene
    // run, and the line must still be up after it.
    ASSERT_TRUE(runUntil([&] { return gm().DieTimes == 1; }, 4));
    frame();
    EXPECT_EQ(lossNote(), line);
}

// The level's words and counters at each screen shape, once the plank is the player's: each clear
// of the clouds the boxes drop from and of the gallery envelope, and a caption that says what to
// do.
struct HudShape {
    const char* name;
    int width, height;
};
// GoogleTest finds this by argument lookup, so it must stay in the same namespace as HudShape.
// Without it a failing case would print the parameter as raw bytes.
void PrintTo(const HudShape& s, std::ostream* os) {
    *os << s.name;
}
class BalanceHud : public BalanceLevel, public ::testing::WithParamInterface<HudShape> {
protected:
    // A missing element fails the test but does not stop it, since a fatal assertion cannot be
    // used in a function that returns a value.
    UIRect uiRect(const std::string& path) const {
        UIRect r;
        SceneObject* o = engine->find(path);
        EXPECT_TRUE(o && engine->system<UISystem>()->screenRect(*o, r)) << path;
        return r;
    }
    // Where a sprite of the world is drawn on the screen.
    UIRect drawn(SceneObject& o) const {
        Camera* camera = Camera::main();
        auto* sprite = o.getComponent<SpriteRenderer>();
        // Half the drawn size in world units. The x scale serves both axes and rotation is left
        // out, so this suits upright, evenly scaled sprites.
        Vec2 half = sprite->drawnSize() * o.transform().worldScale().x * 0.5f;
        Vec3 low = camera->worldToScreen(o.transform().position() - Vec3{half.x, half.y, 0});
        Vec3 high = camera->worldToScreen(o.transform().position() + Vec3{half.x, half.y, 0});
        // The two opposite corners become an origin and a size: corners at 100, 50 and 180, 90
        // give a rectangle at 100, 50 that is 80 wide and 40 high.
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }
    // Rectangles that only share an edge do not overlap: one spanning 0 to 10 and another starting
    // at 10 pass, because 10 < 10 is false.
    static bool overlap(const UIRect& a, const UIRect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
               b.y < a.y + a.height;
    }

private:
    // As a member it is built with the fixture, so the size is in force before SetUp runs and
    // lasts until after TearDown.
    ScreenSizeScope screen_{GetParam().width, GetParam().height};
};

TEST_P(BalanceHud, TheCaptionAndTheCountersKeepClearOfTheCloudsAndTheEnvelope) {
    // Read before the level is entered, because the hint may be hidden once the plank is the
    // player's; the loop below then passes over it.
    EXPECT_EQ(shownText("BalanceCanvas/Hint/Text"),
              "Touch the child, then tilt to keep the plank level under the falling boxes!");
    enterTheLevel();
    std::vector<std::pair<std::string, UIRect>> art;
    // World art is converted to screen rectangles here, after the level is entered, so it can be
    // compared directly with the canvas elements.
    for (Transform* t : engine->find("DropClouds")->transform().children())
        art.emplace_back(t->object().name(), drawn(t->object()));
    SceneObject* envelope = engine->find("GalleryPiece_Boxes/Envelope");
    ASSERT_NE(envelope, nullptr);
    art.emplace_back("the envelope", drawn(*envelope));
    for (const char* hud : {"BalanceCanvas/Wave", "BalanceCanvas/Counter", "BalanceCanvas/Hint"}) {
        if (!engine->find(hud)) continue;  // said above
        UIRect r = uiRect(hud);
        for (auto& [name, at] : art)
            EXPECT_FALSE(overlap(r, at)) << hud << " covers " << name << ": " << r.x << ", " << r.y
                                         << " size " << r.width << " x " << r.height;
    }
}

// The height is the same throughout and only the width changes the shape: 960 / 720 is 4 / 3 and
// 1680 / 720 is 21 / 9.
INSTANTIATE_TEST_SUITE_P(Shapes, BalanceHud,
                         ::testing::Values(HudShape{"4x3", 960, 720}, HudShape{"16x9", 1280, 720},
                                           HudShape{"20x9", 1600, 720},
                                           HudShape{"21x9", 1680, 720}));

}  // namespace
}  // namespace nl::test
