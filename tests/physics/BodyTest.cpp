// Bodies: simulation on and off, types at run time, pushing, freezing, mass and teleports.
#include "physics/PhysicsFixture.h"
#include "platform/core/LogCapture.h"
#include "support/CaseName.h"

namespace nl::test {
namespace {

// The object must have a Body. A box made with std::nullopt has none, and this would then
// dereference null.
Body& bodyOf(SceneObject& o) {
    return *o.getComponent<Body>();
}

TEST_F(PhysicsTest, SimulationOffHoldsABodyAndItResumesAsItWas) {
    // With gravity off, the velocity set below is all that moves the puck.
    physics->setGravity({0, 0});
    SceneObject& o = box("Puck", {0, 0}, {1, 1}, BodyType::Dynamic);
    Body& b = bodyOf(o);
    b.setVelocity({3, 0});
    b.setAngularVelocity(45);
    // A step is 0.02 s, so ten of them at speed 3 cover 0.6.
    steps(10);
    Vec2 heldAt = b.position();
    float spin = b.angularVelocity();
    EXPECT_NEAR(heldAt.x, 0.6f, 1e-3f);

    b.setSimulated(false);
    b.addImpulse({100, 0});  // ignored while it is out of the world
    steps(20);
    EXPECT_EQ(b.position(), heldAt);
    EXPECT_EQ(o.transform().position().xy(), heldAt);

    b.setSimulated(true);
    // Still 3: the impulse given while the body was out of the world was dropped, not saved up for
    // its return.
    EXPECT_NEAR(b.velocity().x, 3, 1e-4f);
    EXPECT_EQ(b.angularVelocity(), spin);
    steps(10);
    EXPECT_NEAR(b.position().x, heldAt.x + 0.6f, 1e-3f);
}

TEST_F(PhysicsTest, KinematicBodyMovedByVelocityPushesADynamicOne) {
    physics->setGravity({0, 0});
    SceneObject& pusher = box("Pusher", {0, 0}, {1, 1}, BodyType::Kinematic);
    // The centres are 1.5 apart and each box reaches 0.5, so the pusher crosses a gap of 0.5
    // before it touches the crate.
    SceneObject& crate = box("Crate", {1.5f, 0}, {1, 1}, BodyType::Dynamic);
    ContactProbe& ear = probe(crate);
    bodyOf(pusher).setVelocity({2, 0});
    // One second at speed 2 takes the pusher to 2.0. The crate's centre must be a full box width
    // further, at about 3, with 0.1 allowed for overlap.
    steps(50);
    EXPECT_NEAR(bodyOf(pusher).position().x, 2.0f, 1e-3f);
    EXPECT_GT(bodyOf(crate).position().x, 2.9f) << "the crate stays ahead of the pusher";
    EXPECT_EQ(ear.count("enter collision"), 1);
}

TEST_F(PhysicsTest, KinematicBodyMovedWithMovePositionArrivesAndPushes) {
    physics->setGravity({0, 0});
    SceneObject& pusher = box("Pusher", {0, 0}, {1, 1}, BodyType::Kinematic);
    SceneObject& crate = box("Crate", {1.2f, 0}, {1, 1}, BodyType::Dynamic);
    ContactProbe& mover = probe(pusher);
    // The target is worked out from the present position and asked for anew on every step: 25
    // moves of 0.04 make 1.0. One move alone would stop after its step.
    mover.onStep = [](ContactProbe& self) {
        Body& b = *self.getComponent<Body>();
        b.movePosition(b.position() + Vec2{0.04f, 0});
    };
    steps(25);
    EXPECT_NEAR(bodyOf(pusher).position().x, 1.0f, 1e-3f);
    EXPECT_NEAR(bodyOf(pusher).velocity().x, 0, 1e-6f) << "the move's velocity lasts one step";
    EXPECT_GT(bodyOf(crate).position().x, 1.9f);
}

TEST_F(PhysicsTest, StaticBodyMadeDynamicAtRunTimeFalls) {
    SceneObject& o = box("Crate", {0, 5}, {1, 1}, BodyType::Static);
    steps(10);
    EXPECT_EQ(o.transform().position().y, 5);
    bodyOf(o).setType(BodyType::Dynamic);
    // Half a second of falling gives a speed of about 4.9 and a drop of a little over 1.2, so both
    // limits leave some room.
    steps(25);
    EXPECT_LT(o.transform().position().y, 4.0f);
    EXPECT_LT(bodyOf(o).velocity().y, -4.0f);
    // Going back to static must also clear the falling speed, or it would still be reported by a
    // body that no longer moves.
    bodyOf(o).setType(BodyType::Static);
    float y = o.transform().position().y;
    steps(5);
    EXPECT_EQ(o.transform().position().y, y);
    EXPECT_EQ(bodyOf(o).velocity(), Vec2{});
}

struct FreezeCase {
    const char* name;
    BodyConstraints constraints;
};
NL_CASE_PRINTS_ITS_NAME(FreezeCase)

class Freezing : public PhysicsTest, public ::testing::WithParamInterface<FreezeCase> {};

// Pushes on both axes and on the rotation at once, so that each case shows its frozen axes holding
// while the others give way under the same load.
TEST_P(Freezing, FrozenAxesHoldUnderForcesAndFreeOnesMove) {
    BodyConstraints frozen = GetParam().constraints;
    SceneObject& o = box("Crate", {1, 2}, {1, 1}, BodyType::Dynamic);
    Body& b = bodyOf(o);
    steps(3);  // constraints change at run time, on a body already moving
    b.setConstraints(frozen);
    Vec2 start = b.position();
    float angle = b.rotation();
    ContactProbe& pusher = probe(o);
    pusher.onStep = [](ContactProbe& self) {
        Body& body = *self.getComponent<Body>();
        body.addForce({400, 300});
        // Applied half a unit right of the centre, the upward force also turns the crate, so a
        // frozen rotation is tried by more than the plain torque.
        body.addForceAtPosition({0, 200}, body.position() + Vec2{0.5f, 0});
        body.addTorque(50);
    };
    steps(50);
    // Each axis is asked for by itself because the combined values, such as FreezePosition and
    // FreezeAll, contain several of these flags.
    bool fx = hasFlag(frozen, BodyConstraints::FreezePositionX);
    bool fy = hasFlag(frozen, BodyConstraints::FreezePositionY);
    bool fr = hasFlag(frozen, BodyConstraints::FreezeRotation);
    Vec2 p = b.position();
    if (fx)
        EXPECT_NEAR(p.x, start.x, 1e-4f);
    else
        EXPECT_GT(p.x, start.x + 10);
    if (fy)
        EXPECT_NEAR(p.y, start.y, 1e-4f);
    else
        EXPECT_GT(std::fabs(p.y - start.y), 1.0f);
    if (fr)
        EXPECT_NEAR(b.rotation(), angle, 1e-3f);
    else
        EXPECT_GT(std::fabs(b.rotation() - angle), 30);

    // The probe goes on pushing, so a crate whose constraints are really gone must leave its place
    // within ten steps.
    b.setConstraints(BodyConstraints::None);
    steps(10);
    EXPECT_GT(Vec2::distance(b.position(), p), 0.5f) << "released, it moves again";
}

// Three flags have seven combinations that freeze something, and all seven are listed.
INSTANTIATE_TEST_SUITE_P(
    Physics, Freezing,
    ::testing::Values(FreezeCase{"X", BodyConstraints::FreezePositionX},
                      FreezeCase{"Y", BodyConstraints::FreezePositionY},
                      FreezeCase{"Rotation", BodyConstraints::FreezeRotation},
                      FreezeCase{"XY", BodyConstraints::FreezePosition},
                      FreezeCase{"XAndRotation", BodyConstraints::FreezePositionX |
                                                     BodyConstraints::FreezeRotation},
                      FreezeCase{"YAndRotation", BodyConstraints::FreezePositionY |
                                                     BodyConstraints::FreezeRotation},
                      FreezeCase{"All", BodyConstraints::FreezeAll}));

TEST_F(PhysicsTest, ClearingOneFrozenAxisKeepsTheOthers) {
    SceneObject& o = box("Dreamer", {0, 0}, {1, 1}, BodyType::Dynamic);
    Body& b = bodyOf(o);
    b.setConstraints(BodyConstraints::FreezeAll);
    steps(5);
    // Masking with the complement takes out the one flag and leaves the other two as they were.
    b.setConstraints(b.constraints() & ~BodyConstraints::FreezePositionX);
    EXPECT_EQ(b.constraints(), BodyConstraints::FreezePositionY | BodyConstraints::FreezeRotation);
    // Gravity is still on, so the height staying at 0 shows that the vertical axis is still
    // frozen. Sideways, 25 steps at speed 2 make 1.0.
    b.setVelocity({2, 0});
    steps(25);
    EXPECT_NEAR(b.position().x, 1.0f, 1e-2f);
    EXPECT_NEAR(b.position().y, 0, 1e-4f);
}

TEST_F(PhysicsTest, MassMultipliedByAFactorChangesHowItAnswersAnImpulse) {
    physics->setGravity({0, 0});
    SceneObject& o = box("Cube", {0, 0}, {2, 1}, BodyType::Dynamic);
    Body& b = bodyOf(o);
    EXPECT_NEAR(b.mass(), 2.0f, 1e-5f) << "density 1 times area 2";
    // Setting a mass by hand also ends its calculation from the colliders, which is why
    // massFromColliders turns false.
    b.setMass(b.mass() * 1.5f);
    EXPECT_NEAR(b.mass(), 3.0f, 1e-5f);
    EXPECT_FALSE(b.massFromColliders());
    // An impulse divided by the mass is the change in speed: 6 / 3 = 2. With the old mass of 2 it
    // would have been 3.
    b.addImpulse({6, 0});
    EXPECT_NEAR(b.velocity().x, 2.0f, 1e-5f);

    LogCapture log;
    // A mass of 0 is refused with a warning, and the earlier 3 stays in force.
    b.setMass(0);
    EXPECT_NEAR(b.mass(), 3.0f, 1e-5f);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "mass must be above 0"));
    o.getComponent<BoxCollider>()->setDensity(5);
    EXPECT_NEAR(b.mass(), 3.0f, 1e-5f) << "a fixed mass stays when the colliders change";
    // Handing the mass back to the colliders brings in the density set meanwhile: 5 times area 2
    // is 10.
    b.setMassFromColliders(true);
    EXPECT_NEAR(b.mass(), 10.0f, 1e-4f);
}

TEST_F(PhysicsTest, ScriptMovingTheTransformTeleportsTheBodyKeepingItsVelocity) {
    physics->setGravity({0, 0});
    SceneObject& o = box("Player", {0, 0}, {1, 1}, BodyType::Dynamic);
    bodyOf(o).setVelocity({1, 0});
    steps(5);
    // Written to the transform, not the body; the next step has to carry the new place over to the
    // body before it simulates.
    o.transform().setPosition({10, 10, 2});
    o.transform().setAngle(30);
    steps(1);
    // The extra 0.02 is one step at speed 1, so the body moved on from its new place with its
    // velocity intact.
    EXPECT_NEAR(bodyOf(o).position().x, 10.02f, 1e-4f);
    EXPECT_NEAR(bodyOf(o).position().y, 10, 1e-4f);
    EXPECT_NEAR(bodyOf(o).rotation(), 30, 1e-3f);
    EXPECT_NEAR(o.transform().position().z, 2, 1e-6f) << "depth is the transform's own";
    EXPECT_NEAR(bodyOf(o).velocity().x, 1, 1e-5f);

    // The other direction needs no step: a position set on the body can be read from the transform
    // at once.
    bodyOf(o).setPosition({-3, 4});
    EXPECT_EQ(o.transform().position().xy(), (Vec2{-3, 4}));
}

TEST_F(PhysicsTest, ABodyOnAChildFollowsItsMovingParentWhenItIsNotMovingItself) {
    SceneObject& dreamer = box("Dreamer", {0, 0}, {1, 1}, BodyType::Kinematic);
    SceneObject& player = box("Player", {0, 2}, {1, 1}, BodyType::Kinematic);
    player.transform().setParent(&dreamer.transform(), true);
    bodyOf(dreamer).setVelocity({0, 1});
    // The parent rises by 1 in this second. The player's body has no velocity of its own, so its
    // way from 2 to 3 comes from the parent, and its physics position must follow as well as its
    // transform.
    steps(50);
    EXPECT_NEAR(dreamer.transform().position().y, 1, 1e-3f);
    EXPECT_NEAR(player.transform().position().y, 3, 1e-3f);
    EXPECT_NEAR(bodyOf(player).position().y, 3, 1e-3f);
}

TEST_F(PhysicsTest, ChangingGravityWakesSleepingBodies) {
    EXPECT_EQ(physics->gravity(), (Vec2{0, -9.81f}));
    box("Floor", {0, 0}, {20, 1}, std::nullopt);
    // The floor's top is at 0.5 and the crate reaches 0.5 below its centre, so it starts at rest
    // on the floor and can fall asleep.
    SceneObject& crate = box("Crate", {0, 1}, {1, 1}, BodyType::Dynamic);
    steps(150);
    // Has to hold before going on, since a crate that was still awake would slide without being
    // woken.
    ASSERT_TRUE(bodyOf(crate).isSleeping());
    physics->setGravity({-20, -9.81f});
    EXPECT_EQ(physics->gravity(), (Vec2{-20, -9.81f}));
    steps(25);
    // Free of friction it would slide about 2.5 in this half second; friction takes some of that,
    // so the limit is 1.
    EXPECT_LT(crate.transform().position().x, -1.0f) << "it slides the new way";
}

}  // namespace
}  // namespace nl::test
