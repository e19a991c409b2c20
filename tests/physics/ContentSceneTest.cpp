// A scene authored in content: bodies, colliders of every kind and a hinge, loaded from JSON.
#include "physics/PhysicsFixture.h"
#include "platform/core/LogCapture.h"
#include "platform/core/Paths.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/HingeJoint.h"

namespace nl::test {

// Registers the probe as a component type so that the scene can carry it: these tests fetch their
// probes with getComponent and add none themselves.
NL_COMPONENT(ContactProbe);

namespace {

class ContentScene : public PhysicsTest {
protected:
    // The content folder is switched before the base creates the engine, and the scene is loaded
    // from it at once. The log member exists before SetUp runs, so any error or warning logged
    // during the load fails the test here.
    void SetUp() override {
        Paths::setContentFolder(std::string(NL_TEST_DATA) + "/physics/content");
        PhysicsTest::SetUp();
        ASSERT_TRUE(engine->loadSceneNow("Drop"));
        EXPECT_EQ(log.count(LogLevel::Error) + log.count(LogLevel::Warning), 0) << log.text();
    }
    // The content folder is a static setting shared by the whole test program, so it is put back
    // for the tests that follow.
    void TearDown() override {
        PhysicsTest::TearDown();
        Paths::setContentFolder(NL_CONTENT_DIR);
    }
    LogCapture log;
};

TEST_F(ContentScene, BodiesFallLandAndReport) {
    SceneObject* crate = engine->find("Crate");
    Body* body = crate->getComponent<Body>();
    EXPECT_EQ(body->type(), BodyType::Dynamic);
    EXPECT_EQ(body->gravityScale(), 2);
    EXPECT_EQ(body->constraints(), BodyConstraints::FreezeRotation);
    EXPECT_NEAR(body->mass(), 2, 1e-5f) << "its child's collider, density 2";
    steps(100);
    EXPECT_NEAR(crate->transform().position().y, -1, 0.02f);
    // Compared exactly: with the rotation frozen, landing must not tilt the crate even slightly.
    EXPECT_EQ(crate->transform().angle(), 0);
    auto* crateEar = crate->getComponent<ContactProbe>();
    EXPECT_EQ(crateEar->count("enter collision"), 1);
    EXPECT_EQ(crateEar->heard.front(), "enter collision Ground");

    auto* zoneEar = engine->find("Zone")->getComponent<ContactProbe>();
    EXPECT_EQ(zoneEar->count("enter trigger"), 1) << ::testing::PrintToString(zoneEar->heard);
    // The last report being a stay also rules out an exit, which a ball that bounced or rolled out
    // would have left behind.
    EXPECT_EQ(zoneEar->heard.back(), "stay trigger Ball") << "the ball rests inside the zone";
    EXPECT_NEAR(engine->find("Ball")->transform().position().y, -1.25f, 0.02f);
}

TEST_F(ContentScene, AuthoredHingeTurnsAndShapesStand) {
    steps(50);
    SceneObject* spinner = engine->find("Spinner");
    auto* hinge = spinner->getComponent<HingeJoint>();
    EXPECT_TRUE(hinge->useMotor());
    EXPECT_EQ(hinge->motor().motorSpeed, 180);
    EXPECT_NEAR(spinner->getComponent<Body>()->angularVelocity(), 180, 1);
    EXPECT_NEAR(spinner->transform().position().x, -5, 1e-3f);
    // The kinematic wall's three shapes, met from the right.
    EXPECT_NEAR(physics->raycast({0, 0.5f}, {-1, 0}).distance, 8, 1e-3f);
    EXPECT_NEAR(physics->raycast({-8.5f, 5.5f}, {0, -1}, 1).distance, 0.5f, 1e-3f);
    EXPECT_NEAR(physics->raycast({3, 6}, {-1, 0}).distance, 10.5f, 1e-3f);
}

TEST_F(ContentScene, ClonedTemplateKeepsItsAuthoredBody) {
    SceneObject* crate = engine->cloneTemplate("crate", Vec3{2, 0, 0});
    ASSERT_NE(crate, nullptr);
    Body* body = crate->getComponent<Body>();
    EXPECT_NEAR(body->mass(), 3, 1e-5f);
    EXPECT_EQ(body->linearDrag(), 0.5f);
    steps(100);
    EXPECT_NEAR(crate->transform().position().y, -1.25f, 0.02f);
    // The load is only requested here; the step below runs the frame at whose end it happens. A
    // crate near y = 3 has barely begun to fall, while the old one would lie near -1.
    engine->loadScene("Drop");
    steps(1);
    EXPECT_NEAR(engine->find("Crate")->transform().position().y, 3, 0.1f) << "a fresh scene";
}

// A hook may start a scene load and switch objects on while reports are delivered; the load
// happens at the end of the frame and the new scene reports afresh.
TEST_F(ContentScene, HookStartingASceneLoadDuringReports) {
    SceneObject* zone = engine->find("Zone");
    // Switched off first, so that the hook's setActive(true) really brings a trigger into the
    // simulation while reports are being delivered.
    zone->setActive(false);
    int loads = 0;
    engine->find("Crate")->getComponent<ContactProbe>()->onEnter =
        [zone, &loads](ContactProbe& self, Collider&) {
            zone->setActive(true);
            self.engine().loadScene("Drop");
            ++loads;
        };
    // Long enough for two falls: the first crate lands and requests the load, then the reloaded
    // one lands. The hook was set in code on the old probe, so the second landing cannot request
    // another load.
    steps(100);
    EXPECT_EQ(loads, 1);
    auto* fresh = engine->find("Crate")->getComponent<ContactProbe>();
    EXPECT_FALSE(fresh->onEnter) << "the crate of the reloaded scene";
    EXPECT_EQ(fresh->count("enter collision"), 1) << ::testing::PrintToString(fresh->heard);
}

}  // namespace
}  // namespace nl::test
