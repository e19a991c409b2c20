/*
 * Checks how the balance level counts landed boxes, holds its countdown, moves from wave to wave
 * and loses, and how the plank, the lift to the dreamer's head and the level's own drops behave.
 * Most tests enter the level, drop boxes with the fixture's helpers while the pilot keeps the
 * plank level, and compare the manager's numbers with the texts on the canvas. The wave index is
 * static and outlives a level, so some tests set it by hand to see it brought back to 0.
 */
#include <set>
#include "levels/pressure/BalanceLevel.h"

#include "platform/input/Key.h"
#include "platform/render/SpriteRenderer.h"
#include "support/CaseName.h"

namespace nl::test {
namespace {

// The counting of the waves, on the real level with boxes dropped by hand where the test wants
// them: the level's own drops wait far longer than any test runs.
class BalanceWaves : public BalanceLevel {
protected:
    void SetUp() override {
        BalanceLevel::SetUp();
        frame();
        // Replaced before a test enters the level, so its counter starts at 0/5 and the next wave
        // at 0/3.
        manager().waveData = {wave(5, 5), wave(3, 3)};
    }
    // The fields are the number of boxes, the least and greatest share of the way along the drop
    // line, the interval, the size, and last the hold time in seconds. An interval of 1000 seconds
    // keeps the level's own boxes out of the test, and a size of 1 to 1 leaves no chance in it.
    static BalanceWaveData wave(int cubes, float hold) {
        return {cubes, 0, 0, 1000, 1000, 1, 1, hold};
    }
    // A box of the level's own template, let go at that point.
    Ref<DroppingBoxBehavior> drop(Vec2 where) {
        SceneObject& box = engine->clone(*manager().Cube, Vec3(where), Quat::identity(),
                                         manager().BoxHolder.get());
        // The behaviour sits on the first child of the cloned template, not on its root. The Ref
        // reads as empty once the box is destroyed, which the tests use to see that it has left
        // the level.
        return box.transform().child(0)->object().getComponent<DroppingBoxBehavior>();
    }
    // Drops the boxes together and holds the plank level until they have landed and settled.
    void land(std::initializer_list<float> xs) {
        std::vector<Ref<DroppingBoxBehavior>> boxes;
        for (float x : xs)
            boxes.push_back(drop({x, 0.2f}));
        // A box that is destroyed on the way makes the condition false for good, so the wait runs
        // out and fails. The failed assertion leaves only this helper; the calling test goes on.
        ASSERT_TRUE(balanceUntil(
            [&] {
                return std::all_of(boxes.begin(), boxes.end(),
                                   [](auto& b) { return b && b->OnFloor; });
            },
            4));
        // The condition is never true, so this balances for the full 0.3 seconds, and the false
        // result is expected.
        balanceUntil([] { return false; }, 0.3f);
    }
    // Throws a box off the plank, hard enough that it falls out of the level.
    void throwOff(DroppingBoxBehavior& box) { box.getComponent<Body>()->setVelocity({14, 3}); }
    std::string counter() const { return shownText("BalanceCanvas/Counter/Count"); }
    std::string countdown() const { return shownText("BalanceCanvas/Countdown"); }
};

// The count may overshoot: with four of five boxes down, two more landing together leave 5 - 6 =
// -1 missing, and the counter shows 5 - (-1) = 6. The countdown therefore has to start at zero or
// fewer missing boxes, not only at exactly zero.
TEST_F(BalanceWaves, TwoBoxesLandingWhenOneWasMissingReadOneMoreThanTheTotal) {
    enterTheLevel();
    EXPECT_EQ(counter(), "0/5");
    land({-2.4f, 2.4f});
    EXPECT_EQ(counter(), "2/5");
    land({-0.8f, 0.8f});
    EXPECT_EQ(counter(), "4/5");
    EXPECT_EQ(countdown(), "") << "one box is still missing";
    land({-1.6f, 1.6f});
    EXPECT_EQ(manager().CubesLeft(), -1);
    EXPECT_EQ(counter(), "6/5");
    EXPECT_TRUE(manager().holdTiming) << "more than enough boxes count down too";
}

TEST_F(BalanceWaves, ABoxFallingOffDuringTheCountdownHidesItAndRestoresTheFullHoldTime) {
    std::vector<bool> holdReports;
    enterTheLevel();
    manager().onHoldTimer.add([&](bool timing) {
        // Only changes are kept, so the list does not depend on how often the same state is
        // reported.
        if (holdReports.empty() || holdReports.back() != timing) holdReports.push_back(timing);
    });
    land({-2.4f, -1.2f, 0, 1.2f});
    // The fifth box is dropped apart from the others to keep a reference to it. With it the boxes
    // lie evenly from -2.4 to 2.4, which keeps the load on the plank even.
    auto last = drop({2.4f, 0.2f});
    ASSERT_TRUE(balanceUntil([&] { return countdown() != ""; }, 4));
    EXPECT_EQ(countdown(), "5");
    balanceUntil([] { return false; }, 0.8f);
    // Of the 5 seconds 0.8 have passed, which leaves about 4.2; the text shows this as 4, so it is
    // not rounded up.
    EXPECT_NEAR(manager().WinSeconds(), 4.2f, 0.1f);
    EXPECT_EQ(countdown(), "4");

    throwOff(*last);
    ASSERT_TRUE(balanceUntil([&] { return !last; }, 4)) << "the box left the level";
    frame();
    EXPECT_EQ(manager().CubesLeft(), 1);
    EXPECT_EQ(countdown(), "") << "hidden";
    EXPECT_EQ(manager().WinSeconds(), 5) << "the full hold time again";
    EXPECT_FALSE(gameOver()) << "this level forgives a dropped box";

    land({2.4f});
    EXPECT_EQ(countdown(), "5") << "the next box starts it from the top";
    // The limit of 6 seconds leaves one second beyond the full hold time of 5.
    ASSERT_TRUE(balanceUntil([&] { return HealthyCycleLevelManager::waveIndex == 1; }, 6));
    EXPECT_EQ(shownText("BalanceCanvas/WaveComplete"), "Wave 1 of 2 Completed!");
    // The first pair is the countdown that started and was broken by the fall, the second the one
    // that started again and ran to the end of the wave.
    EXPECT_EQ(holdReports, (std::vector<bool>{true, false, true, false}));
    frame();
    EXPECT_TRUE(engine->findComponents<DroppingBoxBehavior>().empty()) << "every box vanished";
    EXPECT_EQ(shownText("BalanceCanvas/Wave"), "Wave: 2/2");
    EXPECT_EQ(counter(), "0/3");
    run(2.6f);
    EXPECT_EQ(shownText("BalanceCanvas/WaveComplete"), "") << "the message goes after its time";
}

struct DropCase {
    const char* name;
    bool killOnDrop;
    bool touched;  // the box lay on the plank before it fell
    // How much CubesLeft rises through the fall. A box that had landed was already counted, so
    // losing it adds one: 5 missing, two land and leave 3, one falls off and leaves 4. A box that
    // never landed was never counted and changes nothing.
    int cubesLeftChange;
    bool loses;
};
NL_CASE_PRINTS_ITS_NAME(DropCase)

class DroppedBoxes : public BalanceWaves, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DroppedBoxes, CountOrLoseAsTheSceneSays) {
    const DropCase& c = GetParam();
    // Set before the level is entered, so the whole case runs under the one rule.
    manager().killOnDrop = c.killOnDrop;
    enterTheLevel();
    Ref<DroppingBoxBehavior> box;
    if (c.touched) {
        box = drop({2.4f, 0.2f});
        // The second box lies opposite the first as its counterweight. Since land waits only for
        // its own boxes, the next line checks the first one itself.
        land({-2.4f});
        ASSERT_TRUE(box && box->OnFloor);
        throwOff(*box);
    } else {
        box = drop({6.5f, 0.2f});  // beside the plank
    }
    // No step has run since the throw, so the box that is about to fall still counts as landed
    // here.
    int before = manager().CubesLeft();
    // Forgets the sounds of the landing, so that only those of the fall are looked at below.
    recorder->clearRequests();
    ASSERT_TRUE(balanceUntil([&] { return !box; }, 4));
    frame();
    EXPECT_EQ(manager().CubesLeft() - before, c.cubesLeftChange);
    EXPECT_EQ(gameOver(), c.loses);
    std::vector<std::string> sounds = played();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "objecttouch") > 0, c.loses);
    if (c.loses) {
        frame();
        EXPECT_TRUE(Player::ins->PlayerAnimator->isInState("Sad"));
        EXPECT_TRUE(GameManager::ins->dreamer->DreamerAnimator->isInState("Sad"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Balance, DroppedBoxes,
    ::testing::Values(DropCase{"forgiving_touched_box_is_missing_again", false, true, 1, false},
                      DropCase{"forgiving_untouched_box_changes_nothing", false, false, 0, false},
                      DropCase{"strict_touched_box_loses", true, true, 1, true},
                      DropCase{"strict_untouched_box_loses", true, false, 0, true}));

// The two limits differ at the exact value: a z of 0.5 is still allowed, while -0.5 already loses.
// Changing either comparison between strict and inclusive would break one half of this test.
TEST_F(BalanceWaves, APlankTurnedExactlySixtyDegreesStaysAndOneTurnedTheOtherWayLoses) {
    enterTheLevel();
    SceneObject& p = *plank();
    // A turn about z by an angle has the quaternion z = sin(angle / 2) and w = cos(angle / 2). For
    // 60 degrees that is sin 30 = 0.5 and cos 30 = sqrt(0.75), about 0.866.
    const float w = std::sqrt(0.75f);
    gm().Pause();  // the plank's pose is the test's alone
    p.transform().setRotation({0, 0, 0.5f, w});
    frame();
    EXPECT_FALSE(gameOver()) << "z of exactly 0.5";
    p.transform().setRotation({0, 0, -0.5f, w});
    frame();
    EXPECT_TRUE(gameOver()) << "z of exactly -0.5";
    frame();
    EXPECT_TRUE(Player::ins->PlayerAnimator->isInState("Sad"));
    EXPECT_TRUE(plankBody()->simulated()) << "the plank falls on after the loss";
}

TEST_F(BalanceWaves, TheHorizontalKeysTurnThePlankOnTopOfTheTilt) {
    enterTheLevel();
    Body& rb = *plankBody();
    Input& input = *engine->system<Input>();
    PlankPilot hand(*engine);
    const Vec2 level = rb.position();
    // The plank's spin after one step from level and still, with the axis and the tilt as given.
    auto spinAfterOneStep = [&](float steering) {
        hand.tilt(steering);
        run(0.25f);             // the reading settles and becomes the steering value
        rb.setPosition(level);  // on its pin, so that the joint adds nothing
        rb.setRotation(0);
        rb.setVelocity({0, 0});
        rb.setAngularVelocity(0);
        steps(1);
        return rb.angularVelocity();
    };
    // The spin without any steering is the baseline; subtracting it from the other readings leaves
    // only what the tilt or the keys add.
    float still = spinAfterOneStep(0);
    float tilted = spinAfterOneStep(0.5f);
    input.pressKey(Key::RightArrow);
    // Gives the axis time to reach its full value, which the next line requires before anything is
    // measured.
    run(0.5f);
    ASSERT_FLOAT_EQ(input.horizontalAxis(), 1);
    float keys = spinAfterOneStep(0);
    float both = spinAfterOneStep(0.5f);
    input.releaseKey(Key::RightArrow);
    EXPECT_LT(tilted, still) << "tilting right turns the plank clockwise";
    EXPECT_LT(keys, still) << "so does the right arrow";
    EXPECT_NEAR(both - still, (tilted - still) + (keys - still), 0.02f * std::fabs(keys - still))
        << "the two torques add";
    // The arrow gives an axis of 1 and the tilt was 0.5, so equal strength at full deflection
    // means a ratio of 1 / 0.5 = 2.
    EXPECT_NEAR((keys - still) / (tilted - still), 2, 0.05f) << "a full axis is a full tilt";
}

TEST_F(BalanceWaves, TheLiftClosesFourPercentOfTheWayEveryStepAndSnapsOntoTheHead) {
    flyToTheDreamer();
    EXPECT_TRUE(touchZone().entered);
    EXPECT_FALSE(shown("Dreamer/TouchZone/Marker"));
    EXPECT_FALSE(Player::ins->playerCol->enabled());
    EXPECT_EQ(Player::ins->playerRb->type(), BodyType::Static);
    auto& lift = *Player::ins->getComponent<PlayerToDreamerHead>();
    ASSERT_TRUE(runUntil([&] { return lift.Lerping; }, 2));
    Transform& player = Player::ins->transform();
    EXPECT_EQ(player.parent(), &gm().dreamer->transform());
    EXPECT_EQ(Player::ins->playerRb->type(), BodyType::Kinematic);
    // The extra depth shrinks by the same four percent a step and would still be left over at the
    // end, so the exact comparison with the head proves that the snap sets the depth as well.
    player.setPosition(player.position() + Vec3(0, 0, 3));  // the snap ignores depth
    Vec3 head = lift.HeadPos->transform().position();
    std::vector<float> ratios;
    // The cap ends the loop if the lift never snaps; after 400 steps only about 0.96^400, or 8e-8,
    // of the way would be left.
    while (lift.Lerping && ratios.size() < 400) {
        Vec3 before = player.position();
        steps(1);
        // The snapping step has no ratio to measure, so its starting point is checked instead:
        // closing four percent from 0.104 ends at 0.1, and the factor 1.5 widens the bound to
        // about 0.156. Depth is left out of it.
        if (lift.Lerping)
            ratios.push_back((head - player.position()).length() / (head - before).length());
        else
            EXPECT_LT((head - before).xy().length(), 0.1f / 0.96f * 1.5f);
    }
    ASSERT_FALSE(ratios.empty());
    for (float r : ratios)
        EXPECT_NEAR(r, 0.96f, 1e-3f);
    EXPECT_EQ(player.position(), head) << "snapped exactly, depth included";
    PlankPilot(*engine).tilt(0.8f);
    run(1);
    EXPECT_EQ(player.position(), head) << "the tilt no longer steers the player off the head";

    // Touching the dreamer again does nothing.
    recorder->clearRequests();
    // The player's collider was found disabled above, so the handler is called directly.
    touchZone().onTriggerEnter(*Player::ins->playerCol);
    EXPECT_TRUE(played().empty());
}

// The index is set after SetUp, so it is entering the level that has to bring it back to 0. The 5
// missing boxes show that the count comes from the first wave as well, not only the title.
TEST_F(BalanceWaves, AVisitAfterALevelLeftDuringItsWinAnimationStartsAtTheFirstWave) {
    HealthyCycleLevelManager::waveIndex = 2;  // past the last of the two waves, never set back
    enterTheLevel();
    EXPECT_EQ(HealthyCycleLevelManager::waveIndex, 0);
    EXPECT_EQ(shownText("BalanceCanvas/Wave"), "Wave: 1/2");
    EXPECT_EQ(manager().CubesLeft(), 5);
}

TEST_F(BalanceWaves, HandingOverThePlankStartsTheWavesAndHidesTheDummyInOneStep) {
    flyToTheDreamer();
    SceneObject* fake = engine->find("Balance/FakePlane");
    // The wait ends at whichever change comes first, and both are then required, so a step between
    // the two would fail the test.
    ASSERT_TRUE(runUntil([&] { return !fake->activeFlag() || manager().PlaneControl(); }, 6));
    EXPECT_TRUE(manager().PlaneControl());
    EXPECT_FALSE(fake->activeFlag());
    EXPECT_EQ(engine->find("Balance/RotateCenter")->getComponent<Body>()->constraints(),
              BodyConstraints::FreezePosition);
    frame();
    EXPECT_TRUE(engine->find("TightRope")->getComponent<Animator>()->isInState("Rolling"));
    // The pause panel's reset goes through the base instance.
    HealthyCycleLevelManager::waveIndex = 1;
    LevelManager::BaseInstance()->ResetCheckpoints();
    EXPECT_EQ(HealthyCycleLevelManager::waveIndex, 0);
}

}  // namespace
}  // namespace nl::test

namespace nl::test {
namespace {

TEST_F(BalanceWaves, BoxesComeFromTheDropLineWithTheWavesSizesIntervalsAndPlaces) {
    // Thirty boxes, placed from half way to the end of the line, every 0.2 to 0.3 seconds, sized
    // 0.6 to 0.7, with a hold of 5 seconds. Thirty is well above the 16 boxes gathered below, so
    // the wave does not run out of drops first.
    manager().waveData = {{30, 0.5f, 1, 0.2f, 0.3f, 0.6f, 0.7f, 5}};
    enterTheLevel();
    const float centre = at("SpawnCenter").x, reach = at("SpawnRight").x - centre;
    std::vector<float> spawnedAt, shares;
    std::vector<Ref<DroppingBoxBehavior>> seen;  // a destroyed box reads as empty
    std::set<std::string> looks;
    std::uint64_t draws = engine->random().draws();
    float clock = 0;
    balanceUntil(
        [&] {
            clock += 1.0f / 60;
            for (DroppingBoxBehavior* box : engine->findComponents<DroppingBoxBehavior>()) {
                if (std::any_of(seen.begin(), seen.end(), [&](auto& r) { return r.get() == box; }))
                    continue;
                seen.emplace_back(box);
                SceneObject& root = *box->object().parentObject();
                EXPECT_EQ(root.transform().parent(), &manager().BoxHolder->transform());
                Vec3 s = root.transform().localScale();
                EXPECT_GE(s.x, 0.6f);
                EXPECT_LE(s.x, 0.7f);
                EXPECT_EQ(s.y, s.x);
                EXPECT_FLOAT_EQ(box->getComponent<Body>()->mass(), s.x) << "mass times size";
                Vec2 p = root.transform().position().xy();
                EXPECT_NEAR(p.y, at("SpawnCenter").y, 1e-4f) << "on the drop line";
                // The place as a signed part of the way from the centre: with a centre of 0 and a
                // reach of 4, a box at -3 has the share -0.75.
                shares.push_back((p.x - centre) / reach);
                looks.insert(box->getComponent<SpriteRenderer>()->sprite);
                spawnedAt.push_back(clock);
            }
            return spawnedAt.size() >= 16;
        },
        10);
    ASSERT_GE(spawnedAt.size(), 16u);
    for (std::size_t i = 1; i < spawnedAt.size(); ++i) {
        // The clock moves in whole frames, so a measured interval may be off by about one. With
        // 1.5 frames, or 0.025 seconds, of slack the bounds are 0.175 and 0.325.
        EXPECT_GE(spawnedAt[i] - spawnedAt[i - 1], 0.2f - 1.5f / 60) << i;
        EXPECT_LE(spawnedAt[i] - spawnedAt[i - 1], 0.3f + 1.5f / 60) << i;
    }
    bool left = false, right = false;
    for (float share : shares) {
        // The least share of 0.5 holds on both sides, so the middle half of the line stays empty.
        EXPECT_GE(std::fabs(share), 0.5f - 1e-4f);
        EXPECT_LE(std::fabs(share), 1 + 1e-4f);
        (share < 0 ? left : right) = true;
    }
    EXPECT_TRUE(left && right) << "both ends of the line";
    EXPECT_GE(looks.size(), 2u) << "the looks are drawn from the level's sprites";
    for (const std::string& look : looks)
        EXPECT_NE(std::find(manager().BoxSprites.begin(), manager().BoxSprites.end(), look),
                  manager().BoxSprites.end());
    // Each box: an interval, an end, a share of the way, a look and a size.
    EXPECT_GE(engine->random().draws() - draws, 5 * spawnedAt.size());
}

}  // namespace
}  // namespace nl::test
