// Hinges pin bodies together, and their motors turn them.
#include "physics/PhysicsFixture.h"
#include "platform/physics/HingeJoint.h"

namespace nl::test {
namespace {

TEST_F(PhysicsTest, HingeMotorTurnsItsBodyAtTheSetSpeed) {
    // Without gravity the motor and the pin alone decide how the star moves.
    physics->setGravity({0, 0});
    SceneObject& star = box("Star", {2, 3}, {4, 0.5f}, BodyType::Dynamic);
    auto& hinge = star.addComponent<HingeJoint>();
    hinge.setUseMotor(true);
    hinge.setMotor({90, 10000});
    steps(50);
    Body& b = *star.getComponent<Body>();
    EXPECT_NEAR(b.angularVelocity(), 90, 0.5f);
    // The speed is in degrees per second and 50 steps last about one second, so 90 * 1 = 90
    // degrees. The tolerance of 3 leaves room for the motor to get up to speed.
    EXPECT_NEAR(b.rotation(), 90, 3);
    EXPECT_NEAR(hinge.jointAngle(), b.rotation(), 1e-3f);
    EXPECT_NEAR(b.position().x, 2, 1e-3f) << "pinned at its centre to the world";
    EXPECT_NEAR(b.position().y, 3, 1e-3f);

    // The motor is read into a local copy, changed and set again, which keeps its other value;
    // changing the copy alone would not reach the joint.
    JointMotor m = hinge.motor();
    m.motorSpeed = -45;
    hinge.setMotor(m);
    EXPECT_EQ(hinge.motor().motorSpeed, -45);
    steps(10);
    EXPECT_NEAR(hinge.jointSpeed(), -45, 0.5f);
    hinge.setUseMotor(false);
    // The spin is removed by hand, so any turning seen after the next steps would have to come
    // from a motor still at work.
    b.setAngularVelocity(0);
    steps(10);
    EXPECT_NEAR(b.angularVelocity(), 0, 1e-3f) << "without its motor it stands still";
}

TEST_F(PhysicsTest, HingeToAnotherBodyHoldsItsAnchors) {
    SceneObject& base = box("Base", {0, 0}, {1, 1}, BodyType::Static);
    SceneObject& link = box("Link", {0, -1.5f}, {0.2f, 2}, BodyType::Dynamic);
    auto& hinge = link.addComponent<HingeJoint>();
    // With the automatic anchor off, the connected anchor given below is the one that counts. Both
    // anchors start at the same point, -1.5 + 1 = -0.5 for the link and 0 - 0.5 = -0.5 for the
    // base, so the joint has no gap to close.
    hinge.setFindConnectedAnchor(false);
    hinge.setAnchor({0, 1});  // the link's top end
    hinge.setConnectedBody(base.getComponent<Body>());
    hinge.setConnectedAnchor({0, -0.5f});  // the base's bottom
    // A sideways push makes the link swing, so its top stays put only if the hinge holds it.
    link.getComponent<Body>()->setVelocity({5, 0});
    steps(60);
    Vec3 top = link.transform().toWorld({0, 1, 0});
    EXPECT_NEAR(top.x, 0, 2e-2f);
    EXPECT_NEAR(top.y, -0.5f, 2e-2f);
    EXPECT_EQ(hinge.connectedBody(), base.getComponent<Body>());
}

TEST_F(PhysicsTest, HingeWithAutomaticAnchorHoldsTheBodiesWhereTheyWere) {
    physics->setGravity({0, -10});
    SceneObject& weight = box("Weight", {0, 0}, {1, 1}, BodyType::Dynamic);
    SceneObject& ceiling = box("Ceiling", {3, 4}, {1, 1}, BodyType::Static);
    auto& hinge = weight.addComponent<HingeJoint>();
    hinge.setAnchor({0.5f, 0});
    hinge.setConnectedBody(ceiling.getComponent<Body>());
    steps(1);
    // The anchor lies at (0.5, 0) in the world, and seen from the ceiling at (3, 4) that is (0.5 -
    // 3, 0 - 4) = (-2.5, -4).
    EXPECT_NEAR(hinge.connectedAnchor().x, -2.5f, 1e-4f);
    EXPECT_NEAR(hinge.connectedAnchor().y, -4, 1e-4f);
    steps(100);
    // The weight hangs from the middle of its side and swings, so the pinned point is checked, not
    // the weight's centre.
    Vec3 pin = weight.transform().toWorld({0.5f, 0, 0});
    EXPECT_NEAR(pin.x, 0.5f, 2e-2f);
    EXPECT_NEAR(pin.y, 0, 2e-2f);
}

TEST_F(PhysicsTest, HingeWhoseBodyIsDestroyedLetsGo) {
    SceneObject& ceiling = box("Ceiling", {0, 4}, {1, 1}, BodyType::Static);
    SceneObject& weight = box("Weight", {0, 2}, {1, 1}, BodyType::Dynamic);
    weight.addComponent<HingeJoint>().setConnectedBody(ceiling.getComponent<Body>());
    steps(20);
    EXPECT_NEAR(weight.transform().position().y, 2, 2e-2f);
    engine->destroy(ceiling);
    steps(1);
    // Connected to nothing, the hinge pins the weight to the world where it is.
    steps(20);
    EXPECT_NEAR(weight.transform().position().y, 2, 2e-2f);
    // Disabling the hinge must release the weight, which shows that the hinge alone was holding it
    // up.
    weight.getComponent<HingeJoint>()->setEnabled(false);
    steps(20);
    EXPECT_LT(weight.transform().position().y, 1.5f);
}

}  // namespace
}  // namespace nl::test
