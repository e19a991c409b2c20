/*
 * Checks the underwater level's rules one by one in the authored scene, and the bubble column's
 * push on bare bodies. Most scene tests begin with settle, which waits until the glide has landed,
 * the player is simulated and the dreamer lies at the bottom. They then use grab, handOver and
 * popOnStar, which place bodies directly instead of steering, so a test controls exactly which
 * touch happens. A burst destroys the balloon's whole object, so pointers to it end there and the
 * list of free balloons has to be fetched again.
 */
#include <algorithm>

#include "camera/LevelTransitionManager.h"
#include "core/AudioManager.h"
#include "levels/pressure/ConnectRopeEnd.h"
#include "levels/pressure/Rope.h"
#include "levels/pressure/UnderwaterFixture.h"
#include "levels/pressure/Underwater_BubbleForce.h"
#include "platform/anim/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/render/SpriteRenderer.h"

namespace nl::test {
namespace {

TEST_F(UnderwaterTest, TheDreamerSinksToTheBottomAndStopsThereExactly) {
    steps(2);  // a scene's music starts in its second frame, after its first picture
    SceneObject* d = dreamer();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(looping("1balloon"));
    EXPECT_TRUE(looping("Underwater"));
    EXPECT_TRUE(looping("waterbubbles"));
    EXPECT_EQ(GameManager::ins->LevelManager->name(), "PressureLevelManager2");
    ASSERT_TRUE(LevelTransitionManager::Instance());
    // Taken before the loop and compared in each of its frames, so even a slow drift during the
    // glide shows up.
    float y0 = d->transform().position().y;
    while (LevelTransitionManager::Instance()->Transitioning() && y0 > -60) {
        frame();
        EXPECT_FLOAT_EQ(d->transform().position().y, y0) << "no sinking while the glide runs";
    }
    // Shifted sideways so that the x of 0 expected below has to be set by the landing. The exact
    // comparisons also demand that the dreamer is placed at -40, not merely stopped near it by the
    // last frame of its fall.
    d->transform().setPosition({-2.7f, d->transform().position().y, 0});
    ASSERT_TRUE(runUntil([&] { return !manager().LevelStart; }, 3));
    Vec3 at = d->transform().position();
    EXPECT_EQ(at.x, 0);
    EXPECT_EQ(at.y, -40);
    EXPECT_EQ(at.z, 0);
    seconds(2);
    EXPECT_NEAR(d->transform().position().y, -40, 1e-4f) << "it stays at the bottom";
}

TEST_F(UnderwaterTest, OpensOnItsOwnWithoutAComplaint) {
    LogCapture log;
    // Runs from the scene's start without settle, so a warning logged during the opening counts
    // too.
    frames(240);
    EXPECT_EQ(log.count(LogLevel::Warning) + log.count(LogLevel::Error), 0) << log.text();
    EXPECT_TRUE(GameManager::ins && AudioManager::instance);
}

TEST_F(UnderwaterTest, CrossingTheSurfaceSplashesWhereThePlayerWent) {
    settle();
    SceneObject* splash = engine->find("Splash");
    float surface = engine->find("Surface")->transform().position().y;
    struct Crossing {
        float fromY, velocityY;
        const char* state;
    };
    // Each crossing starts close to the surface and heads through it: 1 below at speed 12 takes
    // about 1/12 of a second, 0.8 above about 1/15, well inside the one second allowed.
    for (Crossing c :
         {Crossing{surface - 1, 12, "DiveOut"}, Crossing{surface + 0.8f, -12, "DiveIn"}}) {
        SCOPED_TRACE(c.state);
        // A new capture for each crossing, otherwise the first "Touched" would satisfy the wait of
        // the second at once.
        LogCapture log;
        put(*Player::ins->playerRb, {-5.5f, c.fromY});
        ASSERT_TRUE(runUntil(
            [&] {
                // Set again every frame so that nothing else acting on the player can slow it or
                // turn it back before it touches.
                Player::ins->playerRb->setVelocity({0, c.velocityY});
                return log.contains(LogLevel::Info, "Touched");
            },
            1));
        frame();
        EXPECT_EQ(splash->getComponent<Animator>()->currentState(), c.state);
        EXPECT_NEAR(splash->transform().position().x, -5.5f, 0.05f);
        EXPECT_FLOAT_EQ(splash->transform().position().y, surface);
    }
}

// Follows the steps of difficulty: 1, 2, then 4 bubble columns, with the Swim stars moving after
// the first gift and the Swing stars after the second. The third gift wins instead of adding a
// step, so StillTop stays still and "move lv3" is not logged.
TEST_F(UnderwaterTest, EveryBalloonHandedOverRaisesTheDifficultyAndTheThirdWins) {
    settle();
    EXPECT_EQ(activeColumns(), 1);
    for (const char* star : {"SwimLeft", "SwimRight", "SwingLeft", "SwingRight", "StillTop"})
        EXPECT_FALSE(moving(star)) << star;

    LogCapture log;
    auto balloons = freeBalloons();
    ASSERT_EQ(balloons.size(), 3u);
    grab(*balloons[0]);
    handOver(*balloons[0]);
    EXPECT_EQ(activeColumns(), 2) << "one more column";
    EXPECT_TRUE(looping("2balloons"));
    EXPECT_FALSE(playing("1balloon"));
    EXPECT_TRUE(moving("SwimLeft") && moving("SwimRight"));
    EXPECT_FALSE(moving("SwingLeft"));
    EXPECT_TRUE(log.contains(LogLevel::Info, "On Dreamer: 1"));
    EXPECT_TRUE(log.contains(LogLevel::Info, "TO Win: 3"));
    // handOver returns right after the step of the gift, so the counter gets one more step before
    // its text is read.
    steps(1);
    EXPECT_EQ(text("Canvas/Counter/Count"), "1/3");

    grab(*balloons[1]);
    handOver(*balloons[1]);
    EXPECT_EQ(activeColumns(), 4) << "two more columns";
    EXPECT_TRUE(looping("3balloons"));
    EXPECT_TRUE(looping("2balloons")) << "started again in the same step";
    EXPECT_TRUE(moving("SwingLeft") && moving("SwingRight"));

    // Cleared here so that the winning sound has to come from the third balloon.
    recorder->clearRequests();
    grab(*balloons[2]);
    handOver(*balloons[2]);
    EXPECT_FALSE(log.contains(LogLevel::Info, "move lv3"));
    EXPECT_FALSE(moving("StillTop"));
    EXPECT_FALSE(playing("3balloons"));
    std::vector<std::string> sounds = played();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "underwaterwin"), sounds.end());
    // With all their colliders off, the stars can no longer touch a balloon while the dreamer
    // rises.
    for (auto* star : engine->findComponents<Underwater_GoldStar>())
        for (auto* c : star->object().getComponentsInChildren<Collider>())
            EXPECT_FALSE(c->enabled()) << star->object().name();
    float y = dreamer()->transform().position().y;
    seconds(1);
    EXPECT_NEAR(dreamer()->transform().position().y - y, 4, 0.2f) << "the dreamer rises";
    EXPECT_EQ(GameManager::ins->gameState, GameManager::GameState::RUNNING);
    // Together with the second above this makes 3.1 seconds since the gift: the game is still
    // running after 1 and must be won by 3.1.
    seconds(2.1f);
    EXPECT_EQ(GameManager::ins->gameState, GameManager::GameState::WIN);
    EXPECT_EQ(GameManager::ins->sceneToLoad, "P3_Balance");
}

TEST_F(UnderwaterTest, AStarBurstsTheCarriedBalloonAndANewOneWaitsWhereItStarted) {
    settle();
    Underwater_BalloonHappy* b = freeBalloons()[0];
    // Copied while the balloon exists, because popOnStar destroys it and b must not be used
    // afterwards.
    Vec3 start = b->startPos;
    grab(*b);
    EXPECT_FALSE(engine->find("Canvas/Hint")) << "the marker is hidden while carrying";
    // The held balloon still counts as free until it touches the dreamer, so it stays at index 0
    // and index 1 is one left behind, faded to half.
    EXPECT_FLOAT_EQ(freeBalloons()[1]->getComponent<SpriteRenderer>()->color.a, 0.5f);
    EXPECT_FLOAT_EQ(b->getComponent<SpriteRenderer>()->color.a, 1);
    recorder->clearRequests();
    popOnStar(*b);
    // An ASSERT inside a helper leaves only the helper, so the test has to stop itself here.
    if (HasFatalFailure()) return;
    EXPECT_FALSE(manager().balloonOnPlayer);
    EXPECT_TRUE(engine->find("Canvas/Hint"));
    EXPECT_EQ(played().front(), "pop");
    put(*Player::ins->playerRb, {-6, -33});  // away from the new balloon's loop
    EXPECT_TRUE(
        runUntil([] { return Player::ins->PlayerAnimator->currentState() == "Blasted"; }, 1));
    steps(1);  // the new balloon's first frame, where it notes its start
    auto balloons = freeBalloons();
    ASSERT_EQ(balloons.size(), 3u) << "replaced";
    // Searches the whole list, since the replacement need not take the burst balloon's place in
    // the order.
    bool atStart = std::any_of(balloons.begin(), balloons.end(),
                               [&](auto* n) { return Vec3::distance(n->startPos, start) < 1e-4f; });
    EXPECT_TRUE(atStart) << "the new balloon starts where the burst one started";
    for (auto* n : balloons)
        EXPECT_FLOAT_EQ(n->getComponent<SpriteRenderer>()->color.a, 1);
    grab(*balloons[0]);
    EXPECT_TRUE(manager().balloonOnPlayer) << "the player may take another";
}

TEST_F(UnderwaterTest, ABalloonOnTheDreamerIgnoresStarsAndALoopWhileCarryingIsIgnored) {
    settle();
    auto balloons = freeBalloons();
    grab(*balloons[0]);
    SceneObject* other = grabPoint(*balloons[1]);
    // Puts the player, still holding the first balloon, on the second one's loop. That loop's
    // hinge must stay without a connected body.
    put(*Player::ins->playerRb, other->transform().position().xy());
    steps(2);
    EXPECT_EQ(other->getComponent<HingeJoint>()->connectedBody(), nullptr)
        << "one balloon at a time";
    handOver(*balloons[0]);
    // The gift ties the loop's hinge to the dreamer's body, so the string now hangs on the
    // dreamer.
    EXPECT_EQ(grabPoint(*balloons[0])->getComponent<HingeJoint>()->connectedBody(),
              dreamer()->getComponent<Body>());
    // Held through a Ref so that a burst would read as empty or destroyed instead of leaving a
    // dangling pointer.
    Ref<SceneObject> given = &balloons[0]->object();
    // The same spot, 0.55 below a star's centre, at which popOnStar bursts a carried balloon.
    put(*balloons[0]->getComponent<Body>(),
        engine->find("Stars/StillTop")->transform().position().xy() - Vec2{0, 0.55f});
    steps(3);
    EXPECT_TRUE(given && !given->isDestroyed());
    EXPECT_EQ(manager().balloonsOnDreamer, 1);
    put(*Player::ins->playerRb, grabPoint(*balloons[0])->transform().position().xy());
    steps(2);
    EXPECT_FALSE(manager().balloonOnPlayer) << "a balloon on the dreamer cannot be taken back";
}

TEST_F(UnderwaterTest, TheStringIsBuiltLinkByLinkAndTheBalloonHangsFromItsTop) {
    settle();
    Underwater_BalloonHappy* b = freeBalloons()[0];
    Rope* rope = b->transform().parent()->find("Rope")->object().getComponent<Rope>();
    ASSERT_EQ(rope->transform().childCount(), 7u);
    Body* previous = grabPoint(*b)->getComponent<Body>();
    // Walks the chain from the loop upwards: each link's hinge must hold the body before it, so
    // previous ends as the seventh link, the one the balloon has to hang from.
    for (Transform* link : rope->transform().children()) {
        auto* joint = link->object().getComponent<HingeJoint>();
        EXPECT_EQ(joint->connectedBody(), previous);
        previous = link->object().getComponent<Body>();
    }
    auto joints = b->object().getComponents<HingeJoint>();
    ASSERT_EQ(joints.size(), 1u);
    EXPECT_EQ(joints[0]->connectedBody(), previous) << "the balloon hangs from the last link";
    EXPECT_EQ(joints[0]->anchor(), (Vec2{0, 0}));
    // The balloon's own centre is pinned 0.3 up the last link. With findConnectedAnchor off, this
    // given anchor is the one in force.
    EXPECT_EQ(joints[0]->connectedAnchor(), (Vec2{0, 0.3f}));
    EXPECT_FALSE(joints[0]->findConnectedAnchor());
    EXPECT_FLOAT_EQ(b->object().getComponent<ConnectRopeEnd>()->distanceFromChainEnd, -0.3f);
    // The 2.4 fits seven links of 0.3 plus the 0.3 up to the balloon's anchor: 2.1 + 0.3.
    EXPECT_NEAR(
        Vec2::distance(b->transform().position().xy(), grabPoint(*b)->transform().position().xy()),
        2.4f, 0.05f)
        << "the string stands straight, tied at the floor";
}

// A column pushing a player and a balloon, each a free body of mass 1 in a world without
// gravity or drag.
struct ColumnCase {
    // Becomes the suffix of the test's name, so it must be unique and free of spaces and
    // punctuation.
    const char* name;
    bool impulse;
};
class BubbleColumn : public GameTest, public ::testing::WithParamInterface<ColumnCase> {};

TEST_P(BubbleColumn, PushesThePlayerAndBalloonsHalfAsHard) {
    SceneObject& column = triggerAt("Column", {0, 0}, 200);
    auto& push = column.addComponent<Underwater_BubbleForce>();
    push.force = {0.1f, 1, 0};
    push.impulseMode = GetParam().impulse;
    auto body = [&](const char* name, const char* tag, Vec2 at) -> Body& {
        SceneObject& o = triggerAt(name, at, 0.2f);
        o.setTag(tag);
        // triggerAt leaves the collider a trigger; these stand for solid things drifting inside
        // the column.
        o.getComponent<CircleCollider>()->setTrigger(false);
        Body& b = o.addComponent<Body>();
        b.setGravityScale(0);
        b.setMass(1);
        return b;
    };
    Body& player = body("Player", "Player", {-1, 0});
    Body& balloon = body("Balloon", "Underwater_Balloon", {1, 0});
    // Lies in the column as well but carries neither tag, so it must not be pushed at all.
    Body& other = body("Other", "Untagged", {0, 1});
    steps(3);  // in the column, pushed every step
    // Speeds are compared from here on, so the result does not depend on which of the first steps
    // began the push.
    float player0 = player.velocity().y, playerX0 = player.velocity().x;
    float balloon0 = balloon.velocity().y;
    steps(10);
    // At mass 1 an impulse adds its full size to the speed in each step, a force only its size
    // times the step's length. Over ten steps with impulses the player gains 10 × 1 = 10 upwards
    // and 10 × 0.1 = 1 sideways, the balloon half of that, 5 upwards.
    float perStep = GetParam().impulse ? 1 : Time::kPhysicsStep;  // per unit of force
    EXPECT_NEAR(player.velocity().y - player0, 10 * perStep, 1e-3f);
    EXPECT_NEAR(player.velocity().x - playerX0, perStep, 1e-4f);
    EXPECT_NEAR(balloon.velocity().y - balloon0, 5 * perStep, 1e-3f);
    EXPECT_NEAR(other.velocity().y, 0, 1e-6f);
}
INSTANTIATE_TEST_SUITE_P(Underwater, BubbleColumn,
                         ::testing::Values(ColumnCase{"Force", false}, ColumnCase{"Impulse", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UnderwaterTest, AStarPoppingTheCarriedBalloonSaysSoForAMoment) {
    settle();
    Underwater_BalloonHappy* b = freeBalloons()[0];
    grab(*b);
    // Empty while carrying, so the note read after the burst must have been caused by it.
    EXPECT_EQ(lossNote(), "");
    popOnStar(*b);
    if (HasFatalFailure()) return;
    EXPECT_EQ(lossNote(), "A star popped the balloon. Carry the next one around the stars!");
    put(*Player::ins->playerRb, {-6, -33});  // away from the new balloon's loop
    EXPECT_TRUE(runUntil([] { return lossNote().empty(); }, 6)) << "the level goes on: it goes";
}

TEST_F(UnderwaterTest, TheCaptionStaysAwayOnceTheLastBalloonIsOnTheChild) {
    settle();
    auto balloons = freeBalloons();
    ASSERT_EQ(balloons.size(), 3u);
    // The first two gifts must bring the marker back, which shows that its absence after the third
    // is due to the win and not to handing over as such.
    for (std::size_t i = 0; i < 2; ++i) {
        grab(*balloons[i]);
        handOver(*balloons[i]);
        EXPECT_TRUE(engine->find("Canvas/Hint")) << "back between balloons, after " << i + 1;
    }
    grab(*balloons[2]);
    handOver(*balloons[2]);
    // Gives the marker a few steps in which it could wrongly return before the check.
    steps(3);
    EXPECT_FALSE(engine->find("Canvas/Hint")) << "the level is won";
}

}  // namespace
}  // namespace nl::test
