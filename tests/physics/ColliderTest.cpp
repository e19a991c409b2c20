// Colliders: their shapes, what a collision report carries, and reports that last.
#include "physics/PhysicsFixture.h"
#include "platform/core/LogCapture.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/EdgeCollider.h"
#include "platform/physics/PolygonCollider.h"
#include "support/CaseName.h"

namespace nl::test {
namespace {

TEST_F(PhysicsTest, CollisionReportCarriesTheOtherSideAndTheContactPoints) {
    SceneObject& ground = box("Ground", {0, 0}, {10, 1}, std::nullopt);
    // The crate's underside starts one unit above the ground, which makes it land at a speed of
    // about 4.4.
    SceneObject& crate = box("Crate", {0, 2}, {1, 1}, BodyType::Dynamic);
    ContactProbe& ear = probe(crate);
    ContactProbe& groundEar = probe(ground);
    steps(60);
    ASSERT_EQ(ear.count("enter collision"), 1);
    // The first report is the landing and the last one the rest, so the speed is read from the
    // front and the settled contact points from the back.
    const Collision& first = ear.collisions.front();
    EXPECT_EQ(first.other, ground.getComponent<Collider>());
    EXPECT_EQ(first.otherObject, &ground);
    EXPECT_EQ(first.otherBody, nullptr) << "the ground is scenery";
    EXPECT_EQ(first.ownCollider, crate.getComponent<Collider>());
    EXPECT_GT(first.relativeVelocity().y, 2) << "the ground comes up at the falling crate";
    const Collision& resting = ear.collisions.back();
    // A flat box on a flat top touches at the two ends of its lower edge, both at the ground's
    // height of 0.5.
    ASSERT_EQ(resting.contactCount(), 2);
    for (const ContactPoint& p : resting.contacts()) {
        EXPECT_NEAR(p.point.y, 0.5f, 0.02f);
        EXPECT_NEAR(p.normal.y, 1, 1e-4f) << "pointing from the ground to the crate";
    }
    // Both sides hear of the same contact, each with the normal seen from its own side, so the
    // sign is turned round here.
    EXPECT_NEAR(groundEar.collisions.back().normal().y, -1, 1e-4f);
    EXPECT_EQ(groundEar.collisions.back().otherBody, crate.getComponent<Body>());
    // One report is the entry and all the others are stays, so there was no exit when the crate
    // fell asleep.
    EXPECT_EQ(ear.count("stay collision"), ear.total() - 1) << "stays every step, also asleep";
    EXPECT_TRUE(crate.getComponent<Body>()->isSleeping());
}

TEST_F(PhysicsTest, TriggerStaysEveryStepWhileSomethingRestsInsideIt) {
    box("Floor", {0, 0}, {10, 1}, std::nullopt);
    // The zone overlaps the floor too, but neither has a body, so the crate is the one thing it
    // reports.
    SceneObject& zone = box("Zone", {0, 1}, {3, 3}, std::nullopt, true);
    ContactProbe& ear = probe(zone);
    box("Crate", {0, 1}, {1, 1}, BodyType::Dynamic);
    steps(100);
    EXPECT_EQ(ear.count("enter trigger"), 1);
    // The crate is inside from the start: the first of the 100 steps reports the entry and the
    // other 99 a stay.
    EXPECT_EQ(ear.count("stay trigger"), 99);
}

TEST_F(PhysicsTest, BodyObjectHearsTheReportsOfItsChildrensColliders) {
    box("Ground", {0, 0}, {10, 1}, std::nullopt);
    SceneObject& player = engine->createObject("Player");
    player.transform().setPosition({0, 1.5f, 0});
    player.addComponent<Body>();
    ContactProbe& bodyEar = probe(player);
    // The feet have a collider but no body of their own, so the collider belongs to the parent's
    // body. One touch is heard once on each of the two objects.
    SceneObject& feet = engine->createObject("Feet", &player);
    // Centre at 1.0 and radius 0.5 put the lowest point at 0.5, exactly on the ground.
    feet.transform().setLocalPosition({0, -0.5f, 0});
    feet.addComponent<CircleCollider>().setRadius(0.5f);
    ContactProbe& feetEar = probe(feet);
    steps(40);
    EXPECT_EQ(feetEar.count("enter collision"), 1);
    EXPECT_EQ(bodyEar.count("enter collision"), 1);
    EXPECT_NEAR(player.transform().position().y, 1.5f, 0.02f) << "the feet rest on the ground";
    EXPECT_EQ(feet.getComponent<Collider>()->attachedBody(), player.getComponent<Body>());
}

TEST_F(PhysicsTest, ShapesMadeOfManyPiecesEnterAndExitOnce) {
    SceneObject& floor = engine->createObject("Floor");
    floor.addComponent<EdgeCollider>().setPoints({{-5, 0}, {-1, 0}, {0, 0}, {1, 0}, {5, 0}});
    SceneObject& pill = engine->createObject("Pill");
    pill.transform().setPosition({0, 1, 0});
    pill.transform().setAngle(90);  // lying across three of the floor's segments
    pill.addComponent<Body>();
    auto& capsule = pill.addComponent<CapsuleCollider>();
    // The size is given before the turn: the width of 0.5 becomes the height of the lying pill, so
    // it rests with its centre at 0.25.
    capsule.setSize({0.5f, 3});
    ContactProbe& ear = probe(pill);
    steps(60);
    EXPECT_EQ(ear.count("enter collision"), 1) << ::testing::PrintToString(ear.heard);
    EXPECT_NEAR(pill.transform().position().y, 0.25f, 0.02f);
    EXPECT_GT(ear.collisions.back().contactCount(), 2) << "points of all its touching pieces";
    // Lifting the pill off parts it from several segments at once, which must still be told as a
    // single exit.
    pill.transform().setPosition({0, 10, 0});
    steps(2);
    EXPECT_EQ(ear.count("exit collision"), 1);
}

TEST_F(PhysicsTest, SolidBecomingTriggerSwitchesTheKindOfReport) {
    box("Ground", {0, 0}, {10, 1}, std::nullopt);
    SceneObject& crate = box("Crate", {0, 1}, {1, 1}, BodyType::Dynamic);
    ContactProbe& ear = probe(crate);
    steps(5);
    // The solid contact ends and a trigger contact begins in its place, so the crate hears one
    // exit and one new entry although it never left the ground.
    crate.getComponent<Collider>()->setTrigger(true);
    steps(10);
    EXPECT_EQ(ear.count("enter collision"), 1);
    EXPECT_EQ(ear.count("exit collision"), 1);
    EXPECT_EQ(ear.count("enter trigger"), 1);
    // Ten steps of free fall are about 0.2, enough to bring the centre from 1 to below 0.95.
    EXPECT_LT(crate.transform().position().y, 0.95f) << "a trigger is no longer held up";
}

TEST_F(PhysicsTest, ConcavePolygonLeavesItsNotchEmpty) {
    SceneObject& ell = engine->createObject("Ell");
    ell.addComponent<PolygonCollider>().setPoints({{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}});
    // From 2.5 down to the foot's top at 1 is 1.5, so a ray of 1.6 reaches it and one of 1.4 ends
    // in the notch. Were the notch filled in straight from (3, 1) to (1, 3), both would hit at
    // 0.5.
    EXPECT_TRUE(physics->raycast({2, 2.5f}, {0, -1}, 1.6f)) << "the foot of the L";
    EXPECT_FALSE(physics->raycast({2, 2.5f}, {0, -1}, 1.4f)) << "the notch";
    EXPECT_NEAR(physics->raycast({-1, 2}, {1, 0}).distance, 1, 1e-4f);
    EXPECT_NEAR(physics->raycast({2, 5}, {0, -1}).distance, 4, 1e-4f);
}

struct BadShape {
    const char* name;
    // Adds the faulty collider to the object it is given, so that one test body can serve all the
    // shapes.
    std::function<void(SceneObject&)> make;
};
NL_CASE_PRINTS_ITS_NAME(BadShape)

class BadShapes : public PhysicsTest, public ::testing::WithParamInterface<BadShape> {};

TEST_P(BadShapes, AreReportedAndLeftOut) {
    LogCapture log;
    SceneObject& o = engine->createObject("Broken");
    GetParam().make(o);
    steps(2);
    // The warning has to name the object, so that whoever reads the log can find the broken
    // collider.
    EXPECT_TRUE(log.contains(LogLevel::Warning, "\"Broken\"")) << log.text();
    // The ray runs along the line through the object's origin, where a shape that had been built
    // after all would be met.
    EXPECT_FALSE(physics->raycast({-10, 0}, {1, 0}));
}

INSTANTIATE_TEST_SUITE_P(
    Physics, BadShapes,
    ::testing::Values(
        BadShape{"zeroBox",
                 [](SceneObject& o) {
                     // No width, so no area.
                     o.addComponent<BoxCollider>().setSize({0, 1});
                 }},
        BadShape{"zeroCircle",
                 [](SceneObject& o) { o.addComponent<CircleCollider>().setRadius(0); }},
        BadShape{"crossingPolygon",
                 [](SceneObject& o) {
                     // In this order the sides (0, 0) to (1, 1) and (1, 0) to (0, 1) cross in the
                     // middle; the same points in order round the square would be fine.
                     o.addComponent<PolygonCollider>().setPoints({{0, 0}, {1, 1}, {1, 0}, {0, 1}});
                 }},
        BadShape{"twoPointPolygon",
                 [](SceneObject& o) {
                     o.addComponent<PolygonCollider>().setPoints({{0, 0}, {1, 1}});
                 }},
        BadShape{"onePointEdge", [](SceneObject& o) {
                     // An edge needs two points to have a segment.
                     o.addComponent<EdgeCollider>().setPoints({{0, 0}});
                 }}));

TEST_F(PhysicsTest, ScaledObjectsScaleTheirColliders) {
    SceneObject& o = box("Wide", {0, 0}, {1, 1}, std::nullopt);
    o.transform().setLocalScale({4, 2, 1});
    // No step is run after scaling, so a raycast must already see the new size. The half width is
    // 0.5 * 4 = 2, which leaves 8 of the 10 units.
    EXPECT_NEAR(physics->raycast({-10, 0}, {1, 0}).distance, 8, 1e-4f);
    EXPECT_NEAR(physics->raycast({0, 10}, {0, -1}).distance, 9, 1e-4f);
    // An offset of 1 becomes 2 at this height scale, so the top rises from 1 to 3 and the ray
    // meets it after 7.
    o.getComponent<BoxCollider>()->setOffset({0, 1});
    EXPECT_NEAR(physics->raycast({0, 10}, {0, -1}).distance, 7, 1e-4f)
        << "the offset is scaled with the shape";
}

}  // namespace
}  // namespace nl::test

namespace nl::test {
namespace {

// Keeps every collision it is given, asking for nothing during the hook.
class CollisionKeeper : public Behaviour {
public:
    std::vector<Collision> kept;
    // Taken from the first report alone; that one question is what sets the first kept collision
    // apart from those after it.
    int pointsSeenInHook = 0;
    void onCollisionStay(const Collision& c) override {
        if (kept.empty()) pointsSeenInHook = c.contactCount();
        kept.push_back(c);
    }
};

TEST_F(PhysicsTest, ACollisionKeptPastItsHookHoldsOnlyWhatWasAskedForThen) {
    box("Ground", {0, 0}, {10, 1}, std::nullopt);
    SceneObject& crate = box("Crate", {0, 1}, {1, 1}, BodyType::Dynamic);
    auto& keeper = crate.addComponent<CollisionKeeper>();
    steps(5);
    // Two reports at least, so that the front one, which was asked, and the back one, which was
    // not, are different collisions.
    ASSERT_GE(keeper.kept.size(), 2u);
    // Copied out because the keeper goes when the engine is reset, and its list with it.
    std::vector<Collision> kept = keeper.kept;
    EXPECT_EQ(keeper.pointsSeenInHook, 2);
    EXPECT_EQ(kept.front().contactCount(), 2) << "asked for in the hook, so kept";
    EXPECT_EQ(kept.back().contactCount(), 0) << "never asked for while its report lasted";
    engine.reset();  // the world is gone; what was kept must not reach back into it
    EXPECT_EQ(kept.back().contactCount(), 0);
    // A detail that was not asked for in time reads as zero, before and after the world has gone.
    EXPECT_EQ(kept.back().relativeVelocity(), Vec2{});
}

}  // namespace
}  // namespace nl::test
