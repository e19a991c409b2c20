/*
 * Plays the change from a good dream to a bad one, and the child whose touch starts it, and checks
 * frame by frame what has faded, moved or been switched on. The base fixture builds small sprite
 * groups in code; a test hands them to LevelTransition, runs a frame, calls GoodToBadLevelChange
 * and then reads flags and alphas as time advances. The derived fixture adds a FollowPlayer and
 * works in physics steps instead. Objects are handed over before the first frame, because that
 * frame already prepares the bad sprites.
 */
#include <functional>

#include "camera/FollowPlayer.h"
#include "camera/LevelTransition.h"
#include "game/GameTest.h"
#include "platform/render/SpriteRenderer.h"

namespace nl::test {
namespace {

// A dream built from code: sprite groups for the backgrounds and the dream's objects, a crate
// whose body shows whether the world is paused, and the change between them.
class GoodDreamTurnsBad : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        gameManager();
    }
    // A group whose `count` children each carry a sprite at alpha `alpha`.
    SceneObject& group(const std::string& name, int count, float alpha,
                       bool childrenActive = true) {
        SceneObject& g = engine->createObject(name);
        for (int i = 0; i < count; ++i) {
            SceneObject& c = engine->createObject(name + std::to_string(i), &g);
            c.addComponent<SpriteRenderer>().color.a = alpha;
            // Sets the child's own flag; the group object stays active until a test switches it
            // off itself.
            c.setActive(childrenActive);
        }
        return g;
    }
    // Goes through the transform tree, so a child is reached by its place in the group, whether it
    // is active or not. The index must be below the group's count.
    static float alpha(SceneObject& g, std::size_t child) {
        return g.transform().child(child)->object().getComponent<SpriteRenderer>()->color.a;
    }
    static SceneObject& child(SceneObject& g, std::size_t i) {
        return g.transform().child(i)->object();
    }
    Body& crate() {
        SceneObject& o = engine->createObject("Crate");
        Body& b = o.addComponent<Body>();
        // Without gravity the crate stays where it was made; what matters is simulated(), which is
        // false while the change holds the bodies.
        b.setGravityScale(0);
        return b;
    }
    LevelTransition& change() {
        return engine->createObject("Change").addComponent<LevelTransition>();
    }
};

struct Counts {
    int good, bad;
};
// GoogleTest finds this through the argument's type, so it has to stay in the namespace of Counts.
// Counts{2, 3} prints as G2B3.
void PrintTo(const Counts& c, std::ostream* os) {
    *os << "G" << c.good << "B" << c.bad;
}

// The parameter interface is mixed in here rather than in the base fixture, which also serves
// plain TEST_F tests.
class GoodDreamSwap : public GoodDreamTurnsBad, public ::testing::WithParamInterface<Counts> {};

// Frame 0 is the frame of the change: good child k goes in frame k, bad child k comes in frame
// G + k, and the bodies resume in frame G + B.
TEST_P(GoodDreamSwap, OneObjectAFrameAndTheBodiesResumeWhenTheLastIsIn) {
    // With G = 2 and B = 3, the good children go in frames 0 and 1, the bad ones come in frames 2,
    // 3 and 4, and the crate is simulated again in frame 5.
    const int G = GetParam().good, B = GetParam().bad;
    SceneObject& good = group("Good", G, 1);
    SceneObject& bad = group("Bad", B, 1, false);
    bad.setActive(false);
    Body& body = crate();
    LevelTransition& t = change();
    t.GoodDreamStuff = &good;
    t.BadDreamStuff = &bad;
    // Must run before the change: the bad sprites were made at alpha 1, and the zeros checked next
    // are set during this frame, although the group and its children are inactive.
    frame();
    for (int k = 0; k < B; ++k)
        EXPECT_EQ(alpha(bad, static_cast<std::size_t>(k)), 0) << "transparent from the first frame";
    t.GoodToBadLevelChange();
    // Pass f sees the state after f frames, since frame() ends the loop body, so pass 0 shows what
    // the call itself did. The bound goes one frame past G + B to show that the bodies stay
    // resumed.
    for (int f = 0; f <= G + B + 1; ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        for (int k = 0; k < G; ++k) {
            EXPECT_EQ(child(good, static_cast<std::size_t>(k)).activeFlag(), k > f) << "good " << k;
            if (k <= f) {
                EXPECT_EQ(alpha(good, static_cast<std::size_t>(k)), 0);
            }
        }
        // The group must come on together with its first child, or that child would stay hidden
        // under an inactive parent. With G = 0 this is already so in pass 0.
        EXPECT_EQ(bad.activeFlag(), f >= G);
        for (int k = 0; k < B; ++k) {
            EXPECT_EQ(child(bad, static_cast<std::size_t>(k)).activeFlag(), G + k <= f)
                << "bad " << k;
            if (G + k <= f) {
                EXPECT_EQ(alpha(bad, static_cast<std::size_t>(k)), 1);
            }
        }
        EXPECT_EQ(body.simulated(), f >= G + B);
        frame();
    }
}

// G = 0 is an empty good group, where the first bad child comes in at once. The last two cases
// have more bad than good children and the reverse.
INSTANTIATE_TEST_SUITE_P(GoodAndBadObjects, GoodDreamSwap,
                         ::testing::Values(Counts{0, 1}, Counts{0, 3}, Counts{1, 1}, Counts{2, 3},
                                           Counts{5, 2}));

TEST_F(GoodDreamTurnsBad, AThreeSpriteBackgroundFadesOneSpriteAfterAnotherInSixSeconds) {
    SceneObject& goodBG = group("GoodBG", 3, 1);
    SceneObject& badBG = group("BadBG", 3, 0);
    LevelTransition& t = change();
    t.GoodDreamBG = &goodBG;
    t.BadDreamBG = &badBG;
    frame();
    t.GoodToBadLevelChange();
    int frames = 0;
    std::vector<float> atOneSecond, atThreeSeconds;
    // The cap of 480 frames, two seconds beyond the expected six, stops the loop if the good
    // background is never switched off.
    while (goodBG.activeFlag() && frames < 60 * 8) {
        frame();
        ++frames;
        if (frames == 60)
            atOneSecond = {alpha(goodBG, 0), alpha(goodBG, 1), alpha(badBG, 0), alpha(badBG, 1)};
        // By three seconds the first pair has used its two seconds and the second pair is one
        // second in: sprite 1 reads 1 - 0.5 = 0.5, while sprite 2 is still at 1.
        if (frames == 180)
            atThreeSeconds = {alpha(goodBG, 1), alpha(goodBG, 2), alpha(badBG, 1), alpha(badBG, 2)};
    }
    EXPECT_NEAR(frames / 60.0f, 6.0f, 0.1f) << "three sprites at 0.5 a second";
    // The sample stays empty if the fade ends before frame 60, so its size is checked before it is
    // indexed.
    ASSERT_EQ(atOneSecond.size(), 4u);
    EXPECT_NEAR(atOneSecond[0], 0.5f, 0.02f);
    EXPECT_EQ(atOneSecond[1], 1) << "the next sprite waits its turn";
    EXPECT_NEAR(atOneSecond[2], 0.5f, 0.02f);
    EXPECT_EQ(atOneSecond[3], 0);
    ASSERT_EQ(atThreeSeconds.size(), 4u);
    EXPECT_NEAR(atThreeSeconds[0], 0.5f, 0.03f);
    EXPECT_EQ(atThreeSeconds[1], 1);
    EXPECT_NEAR(atThreeSeconds[2], 0.5f, 0.03f);
    EXPECT_FALSE(goodBG.activeFlag());
    EXPECT_TRUE(badBG.activeFlag()) << "activated at the end, though it was active already";
    // A fade ends once alpha has passed its limit and the value is not clamped, hence the strict
    // comparisons with 0 and 1.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_LT(alpha(goodBG, i), 0);
        EXPECT_GT(alpha(badBG, i), 1);
    }
}

TEST_F(GoodDreamTurnsBad, NightmaresFadeInAtEveryMarkerInOrder) {
    SceneObject& model = engine->createObject("Model");
    model.setTag("Nightmare");
    model.addComponent<SpriteRenderer>();
    // Far from the markers and not turned, so a copy that kept the model's own place or angle
    // would fail below.
    model.transform().setPosition({50, 50, 0});
    std::vector<Vec2> places{{-3, 1}, {2, 2}, {4, -1}};
    LevelTransition& t = change();
    t.transform().setAngle(30);
    t.Nightmare = &model;
    std::vector<SceneObject*> markers;
    for (Vec2 p : places) {
        SceneObject& m = engine->createObject("Marker");
        m.transform().setPosition(Vec3(p));
        t.NightmareSpawnPlace.emplace_back(&m);
        markers.push_back(&m);
    }
    frame();
    t.GoodToBadLevelChange();
    std::vector<SceneObject*> spawned;
    // The model carries the same tag and has to be left out. The copies exist as soon as the call
    // returns, and comparing by index relies on the search listing them in the order they were
    // made.
    for (SceneObject* o : engine->findAllWithTag("Nightmare"))
        if (o != &model) spawned.push_back(o);
    ASSERT_EQ(spawned.size(), places.size());
    for (std::size_t i = 0; i < places.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(spawned[i]->transform().position().xy(), places[i]) << "in the markers' order";
        EXPECT_NEAR(spawned[i]->transform().angle(), 30, 1e-3f) << "turned as the change is";
        EXPECT_LT(spawned[i]->getComponent<SpriteRenderer>()->color.a, 0.05f) << "starts clear";
        EXPECT_FALSE(markers[i]->activeFlag());
    }
    // One second is 60 frames; the two extra ones let alpha pass 1.
    for (int f = 0; f < 62; ++f)
        frame();
    for (SceneObject* n : spawned)
        EXPECT_GT(n->getComponent<SpriteRenderer>()->color.a, 1) << "one second to fade in";
}

// Here the good group, the backgrounds, the model and the markers are left unset, unlike the swap
// cases with G = 0, which hand over an empty group. No frame runs between the call and the checks.
TEST_F(GoodDreamTurnsBad, ADreamWithoutMarkersOrGoodObjectsStillTurns) {
    SceneObject& bad = group("Bad", 2, 1, false);
    bad.setActive(false);
    LevelTransition& t = change();
    t.BadDreamStuff = &bad;
    frame();
    t.GoodToBadLevelChange();
    EXPECT_TRUE(bad.activeFlag());
    EXPECT_TRUE(child(bad, 0).activeFlag())
        << "the bad objects start coming in the frame of the change";
    EXPECT_TRUE(engine->findAllWithTag("Nightmare").empty());
}

// The child, with its trigger, `speed` 2 between the stopping distances 1 and 3.
class TheChild : public GoodDreamTurnsBad {
protected:
    // Hides the base fixture's child(group, index), so in these tests a bare child() makes the
    // follower.
    FollowPlayer& child(Vec2 at = {0, 0}) {
        SceneObject& o = engine->createObject("Child");
        o.transform().setPosition(Vec3(at));
        auto& c = o.addComponent<CircleCollider>();
        c.setRadius(0.5f);
        c.setTrigger(true);
        FollowPlayer& f = o.addComponent<FollowPlayer>();
        f.speed = 2;
        f.minStoppingDistance = 1;
        f.maxStoppingDistance = 3;
        return f;
    }
    float x(FollowPlayer& f) const { return f.transform().position().x; }
    SceneObject& actorBall(Vec2 at) {
        SceneObject& o = engine->createObject("Ball");
        o.transform().setPosition(Vec3(at));
        Body& b = o.addComponent<Body>();
        b.setType(BodyType::Kinematic);
        o.addComponent<CircleCollider>().setRadius(0.2f);
        return o;
    }
};

TEST_F(TheChild, MovesAtItsSpeedBetweenTheStoppingDistancesFromTheFirstStep) {
    FollowPlayer& f = child();
    // A distance of 2 lies between the stopping distances. livePlayer has already run a physics
    // step when it returns, so the child is no longer at 0.
    Player& p = livePlayer({2, 0});
    EXPECT_FALSE(f.follow);
    EXPECT_NEAR(x(f), 2 * Time::kPhysicsStep, 1e-5f) << "already in the player's first step";
    float before = x(f);
    steps(10);
    EXPECT_NEAR(x(f) - before, 10 * 2 * Time::kPhysicsStep, 1e-4f);
    EXPECT_FALSE(f.follow) << "not saved by moving";
    (void)p;
}

TEST_F(TheChild, StandsStillCloseToThePlayer) {
    FollowPlayer& f = child();
    // A distance of 0.9 is just under the minimum of 1.
    livePlayer({0.9f, 0});
    steps(20);
    EXPECT_EQ(x(f), 0);
}

TEST_F(TheChild, KeepsPaceWithAFastPlayerFarAway) {
    FollowPlayer& f = child();
    Player& p = livePlayer({6, 0});
    // At 10 and 20 the child must cover at least 0.8 of the player's pace. At 1 that would be 0.8,
    // below its own speed of 2, so the second bound decides.
    for (float v : {10.0f, 20.0f, 1.0f}) {
        SCOPED_TRACE(v);
        p.playerRb->setVelocity({v, 0});
        for (int i = 0; i < 5; ++i) {
            float before = x(f);
            float pace = p.playerRb->velocity().length();
            steps(1);
            float step = x(f) - before;
            EXPECT_NEAR(pace, v, 0.05f * v);
            EXPECT_GE(step, 0.8f * pace * Time::kPhysicsStep - 1e-4f);
            EXPECT_GE(step, 2 * Time::kPhysicsStep - 1e-4f) << "never slower than its speed";
        }
        // At pace 1 the child gains on the player, so the gap is checked to be still in the far
        // range.
        ASSERT_GT(p.transform().position().x - x(f), 3) << "still beyond the far distance";
    }
}

TEST_F(TheChild, ATouchSavesItOnceAndEveryEntryIsLogged) {
    LogCapture log;
    SceneObject& bad = group("Bad", 1, 1, false);
    bad.setActive(false);
    LevelTransition& t = change();
    t.BadDreamStuff = &bad;
    SceneObject& model = engine->createObject("Model");
    model.setTag("Nightmare");
    model.addComponent<SpriteRenderer>();
    SceneObject& marker = engine->createObject("Marker");
    t.Nightmare = &model;
    // One marker means one copy for each change started, so the number of tagged objects counts
    // the changes: the model plus one copy makes 2.
    t.NightmareSpawnPlace.emplace_back(&marker);
    FollowPlayer& f = child({0, 0});
    f.DreamChangeToBad = &t;
    Player& p = livePlayer({0.5f, 0});
    steps(2);
    EXPECT_TRUE(f.follow) << "a child without an animator is saved too";
    EXPECT_TRUE(log.contains(LogLevel::Info, "Childis colliding with Player"));
    EXPECT_EQ(engine->findAllWithTag("Nightmare").size(), 2u) << "the change started";
    SceneObject& ball = actorBall({0.2f, 0});
    steps(2);
    EXPECT_TRUE(log.contains(LogLevel::Info, "Childis colliding with Ball")) << "also once saved";
    // Moves the player out of the trigger, whose radius is 0.5, so that coming back is a second
    // entry. The change stops the bodies, so they are resumed by hand first; a second change would
    // raise the count to 3.
    p.transform().setPosition({5, 5, 0});
    steps(2);
    GameManager::ins->UnPause();
    p.transform().setPosition({0.3f, 0, 0});
    steps(3);
    EXPECT_EQ(engine->findAllWithTag("Nightmare").size(), 2u) << "the change starts only once";
    (void)ball;
}

}  // namespace
}  // namespace nl::test
