/*
 * Runs a table of small scenes against laser eyes of the Direct, Follow and Rotate kinds. Each
 * case is a function that gets the fixture, puts a player, walls and eyes in an empty room,
 * advances physics steps and reads the eye's state, its line, the sounds and the game state. One
 * parameterised test runs them all. The player is made before the eye takes its first step, and is
 * then moved by hand to enter or leave a beam.
 */
#include <functional>

#include "game/GameTest.h"
#include "levels/goodbad/GoodBad_LaserEye.h"
#include "levels/goodbad/GoodBad_LaserEyeLevelManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/LineRenderer.h"
#include "support/CaseName.h"

namespace nl::test {
namespace {

using Kind = GoodBad_LaserEye::LaserEyeType;
using Dir = GoodBad_LaserEye::DirectDirection;

// Laser eyes built from code in an empty room: an eye with its turning part (child 0), its beam
// origin (child 1) at the eye and a warning glow (child 2), walls as boxes, and a live player.
class LaserEyes : public GameTest {
public:
    using GameTest::played;
    using GameTest::seconds;
    using GameTest::steps;

    // The order in which the children are created matters, as the cases reach them by index: Look
    // is 0 and Warning is 2. The timings give a Direct eye a cycle of 1.5 s, 0.5 s on and 1 s off.
    GoodBad_LaserEye& eye(Vec2 at, Kind kind, Dir direction = Dir::Right) {
        SceneObject& o = engine->createObject("Eye");
        o.transform().setPosition(Vec3(at));
        engine->createObject("Look", &o);
        engine->createObject("Muzzle", &o);
        engine->createObject("Warning", &o).setActive(false);
        o.addComponent<LineRenderer>().setPositionCount(2);
        auto& e = o.addComponent<GoodBad_LaserEye>();
        e.laserEyeType = kind;
        e.directDirection = direction;
        e.LaserDuration = 0.5f;
        e.LaserDelay = 1.0f;
        e.AggroRange = 4;
        e.CatchingPlayerTimer = 0.5f;
        return e;
    }
    SceneObject& wall(Vec2 at, Vec2 size) {
        SceneObject& o = engine->createObject("Wall");
        o.transform().setPosition(Vec3(at));
        o.addComponent<BoxCollider>().setSize(size);
        return o;
    }
    Player& playerAt(Vec2 at) {
        Player& p = livePlayer(at);
        // Clears what spawning the player requested, so that a case can compare played() with the
        // exact list of sounds.
        recorder->clearRequests();
        return p;
    }
    void place(Vec2 at) { Player::ins->transform().setPosition(Vec3(at)); }
    bool over() const { return GameManager::ins->gameState == GameManager::GameState::GAMEOVER; }
    // Steps until the condition holds; false if it did not within the time.
    bool stepUntil(const std::function<bool()>& done, float within) {
        // The condition is tested before each step, so one that already holds costs no time. The
        // added step makes up for the cast rounding down: at 0.02 s a step, 1 s allows about 51
        // steps.
        for (int i = 0; i < static_cast<int>(within / Time::kPhysicsStep) + 1; ++i) {
            if (done()) return true;
            steps(1);
        }
        return done();
    }
    // Point 0 of the two-point line is the beam's start and point 1 its far end.
    static Vec3 lineEnd(GoodBad_LaserEye& e) { return e.getComponent<LineRenderer>()->position(1); }
    static bool beamShown(GoodBad_LaserEye& e) { return e.getComponent<LineRenderer>()->enabled(); }

    void SetUp() override {
        GameTest::SetUp();
        GoodBad_LaserEyeLevelManager::collected.clear();
        gameManager();
        soundTable();
    }
};

// The function takes the fixture as an argument because the cases are plain data, made outside any
// test. This is also why the fixture makes the helpers it inherits public.
struct EyeCase {
    const char* name;
    std::function<void(LaserEyes&)> run;
};
NL_CASE_PRINTS_ITS_NAME(EyeCase)

class LaserEyeCases : public LaserEyes, public ::testing::WithParamInterface<EyeCase> {};

const EyeCase kCases[] = {
    {"DirectWithoutRandomStartIsOnAtItsFirstStep",
     [](LaserEyes& t) {
         t.playerAt({0, -3});
         t.wall({10, 0}, {1, 10});
         auto& e = t.eye({0, 0}, Kind::Direct);
         EXPECT_FALSE(e.LaserOn);
         t.steps(1);
         EXPECT_TRUE(e.LaserWorking);
         EXPECT_TRUE(e.LaserOn);
         EXPECT_TRUE(t.beamShown(e));
         // The wall is 1 wide, so its face is at 9.5, yet a Direct beam is drawn to 10. A Follow
         // beam stops at the face instead.
         EXPECT_EQ(t.lineEnd(e), (Vec3{10, 0, 0})) << "level with the wall's origin";
     }},
    {"TwoEqualDirectEyesStayInStep",
     [](LaserEyes& t) {
         t.playerAt({0, -3});
         t.wall({10, 0}, {1, 10});
         auto& a = t.eye({0, 0}, Kind::Direct);
         auto& b = t.eye({0, 2}, Kind::Direct);
         // Since was starts as false, the first switching on counts too. Four cycles of 1.5 s fit
         // into 6 s with two switches each, which gives the 8 expected below.
         int switches = 0;
         bool was = false;
         for (int i = 0; i < 300; ++i) {
             t.steps(1);
             ASSERT_EQ(a.LaserOn, b.LaserOn) << "step " << i;
             switches += a.LaserOn != was;
             was = a.LaserOn;
         }
         EXPECT_GE(switches, 8) << "on 0.5 s, off 1 s, for 6 s";
     }},
    {"AnOffBeamNeverKills",
     [](LaserEyes& t) {
         t.playerAt({5, -3});
         t.wall({10, 0}, {1, 10});
         auto& e = t.eye({0, 0}, Kind::Direct);
         // LaserOn is also false before the first step, so LaserWorking is asked for as well. The
         // wait then ends in the pause after a pulse, with up to 1 s of it left.
         ASSERT_TRUE(t.stepUntil([&] { return e.LaserWorking && !e.LaserOn; }, 1));
         t.place({5, 0});
         // Stopping on a game over as well exposes a kill by the dark beam: LaserOn would then
         // still be false and the next check would fail.
         ASSERT_TRUE(t.stepUntil([&] { return e.LaserOn || t.over(); }, 2));
         EXPECT_TRUE(e.LaserOn) << "the player in the path lived until the beam came on";
         t.steps(1);
         EXPECT_TRUE(t.over());
         EXPECT_EQ(t.played(), (std::vector<std::string>{"laser"})) << "(the table has no \"\")";
     }},
    {"AWallBetweenTheEyeAndThePlayerBlocks",
     [](LaserEyes& t) {
         t.playerAt({5, 0});
         t.wall({10, 0}, {1, 10});
         // Covers y from -1 to 1 at x = 3, across the beam and in front of the player at x = 5.
         t.wall({3, 0}, {0.5f, 2});
         auto& e = t.eye({0, 0}, Kind::Direct);
         t.steps(1);
         ASSERT_TRUE(e.LaserOn);
         // Shorter than the 0.5 s pulse, so the beam is on for the whole wait.
         t.seconds(0.4f);
         EXPECT_FALSE(t.over());
         EXPECT_TRUE(t.played().empty());
     }},
    {"AFollowEyeExactlyAtAggroRangeStartsNoCatchAndAHairCloserDoes",
     [](LaserEyes& t) {
         t.playerAt({4, 0});
         auto& e = t.eye({0, 0}, Kind::Follow);
         LogCapture log;
         t.steps(5);
         EXPECT_FALSE(e.Catching);
         EXPECT_FALSE(log.contains("Catching"));
         // The range is 4 and the comparison is strict: a distance of 4 is outside, 3.999 is
         // inside.
         t.place({4 - 1e-3f, 0});
         t.steps(1);
         EXPECT_TRUE(e.Catching);
         EXPECT_TRUE(log.contains(LogLevel::Info, "Catching"));
         EXPECT_FALSE(e.LaserOn) << "a warning first";
     }},
    {"APlayerWhoLeavesTheLockedLineLivesAndTheBeamStillFiresToTheWall",
     [](LaserEyes& t) {
         t.playerAt({3, 0});
         t.wall({8, 0}, {1, 10});
         auto& e = t.eye({0, 0}, Kind::Follow);
         t.steps(1);
         ASSERT_TRUE(e.Catching);
         Vec3 look = e.transform().child(0)->right();
         // The player is at +x while the part's right axis points to -x, so it is the part's left
         // side that faces the player.
         EXPECT_NEAR(look.x, -1, 1e-4f) << "the eye turned to the player";
         EXPECT_TRUE(e.transform().child(2)->object().activeFlag()) << "the warning shows";
         // Leaves the locked line but not the range: the distance is the root of 13, about 3.6,
         // against 4.
         t.place({3, 2});
         ASSERT_TRUE(t.stepUntil([&] { return e.LaserOn; }, 1));
         EXPECT_FALSE(e.transform().child(2)->object().activeFlag());
         EXPECT_TRUE(t.beamShown(e));
         // The wall's centre is at 8 and it is 1 wide, so its near face is at 7.5.
         EXPECT_NEAR(t.lineEnd(e).x, 7.5f, 1e-3f) << "to the wall's face";
         EXPECT_NEAR(t.lineEnd(e).y, 0, 1e-3f);
         t.seconds(0.4f);
         EXPECT_FALSE(t.over());
     }},
    {"WithNoWallBehindTheBeamEndsTenUnitsOut",
     [](LaserEyes& t) {
         t.playerAt({0, 3});
         auto& e = t.eye({0, 0}, Kind::Follow);
         t.steps(1);
         // The catch happened with the player straight above, so the beam still goes up the y axis
         // after this move.
         t.place({2, 3});
         ASSERT_TRUE(t.stepUntil([&] { return e.LaserOn; }, 1));
         EXPECT_NEAR(t.lineEnd(e).x, 0, 1e-4f);
         EXPECT_NEAR(t.lineEnd(e).y, 10, 1e-4f);
     }},
    {"APlayerOnTheLockedLineIsHit",
     [](LaserEyes& t) {
         t.playerAt({3, 0});
         t.wall({8, 0}, {1, 10});
         auto& e = t.eye({0, 0}, Kind::Follow);
         // The warning takes 0.5 s, so 1 s leaves room for both the warning and the hit.
         ASSERT_TRUE(t.stepUntil([&] { return t.over(); }, 1));
         EXPECT_TRUE(e.LaserOn);
         EXPECT_EQ(t.played(), (std::vector<std::string>{"laser"})) << "(the table has no \"\")";
     }},
    {"APlayerStillInRangeIsCaughtAgainWithAFreshWarning",
     [](LaserEyes& t) {
         t.playerAt({3, 0});
         t.wall({8, 0}, {1, 10});
         auto& e = t.eye({0, 0}, Kind::Follow);
         LogCapture log;
         t.steps(1);
         t.place({3, 2});
         ASSERT_TRUE(t.stepUntil([&] { return e.LaserOn; }, 1));
         // LaserOn is false during the warning too, so the case waits for on first and then for
         // off, to be sure that a whole pulse has passed.
         ASSERT_TRUE(t.stepUntil([&] { return !e.LaserOn; }, 1));
         EXPECT_FALSE(e.Catching) << "armed again";
         t.steps(1);
         EXPECT_TRUE(e.Catching);
         EXPECT_FALSE(e.LaserOn);
         int catches = 0;
         for (auto& entry : log.entries())
             catches += entry.message == "Catching";
         EXPECT_EQ(catches, 2);
         // From the eye at the origin to (3, 2) the length is the root of 13, so the x part is
         // about 0.83. The first lock, on (3, 0), would have given 1.
         EXPECT_NEAR(e.Direction.x, 3 / std::sqrt(13.0f), 1e-4f) << "locked on the new place";
         EXPECT_FALSE(t.over());
     }},
    {"ARotateEyeIsInert",
     [](LaserEyes& t) {
         t.playerAt({2, 0});
         t.wall({8, 0}, {1, 10});
         auto& e = t.eye({0, 0}, Kind::Rotate);
         // 200 steps are 4 s, more than two cycles of a Direct eye, with the player inside the
         // aggro range throughout.
         for (int i = 0; i < 200; ++i) {
             t.steps(1);
             ASSERT_FALSE(e.LaserOn);
         }
         EXPECT_TRUE(e.LaserWorking);
         EXPECT_FALSE(t.beamShown(e));
         EXPECT_FALSE(t.over());
     }},
    {"ADirectEyeWithNoWallToMeetSaysSoAndStillKillsAlongItsAxis",
     [](LaserEyes& t) {
         t.playerAt({0, -3});
         LogCapture log;
         auto& e = t.eye({0, 0}, Kind::Direct);
         t.steps(1);
         // The missing wall is logged as an error but does not stop the eye: the beam comes on in
         // the same step and kills in the next.
         EXPECT_TRUE(log.contains(LogLevel::Error, "No Walls To Collide!!!"));
         EXPECT_TRUE(e.LaserOn);
         t.place({5, 0});
         t.steps(1);
         EXPECT_TRUE(t.over());
     }},
};

TEST_P(LaserEyeCases, Behaves) {
    // A failed ASSERT inside a case returns from that function alone. Nothing follows the call, so
    // the test ends there as well.
    GetParam().run(*this);
}

// Without a name generator, GoogleTest numbers the cases by their place in the table, so one
// inserted in the middle shifts the numbers after it.
INSTANTIATE_TEST_SUITE_P(ByKind, LaserEyeCases, ::testing::ValuesIn(kCases));

}  // namespace
}  // namespace nl::test
