// An animation writes a body's and a collider's fields through their descriptions, past the
// setters; the physics world must still carry each write into the simulation, also to a body
// that has long been asleep.
#include "anim/AnimFixture.h"
#include "physics/PhysicsFixture.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxCollider.h"

namespace nl::test {
namespace {

class AnimatedPhysics : public AnimTest {
protected:
    void SetUp() override {
        AnimTest::SetUp();
        SceneObject& ground = engine->createObject("Ground");
        ground.addComponent<BoxCollider>().setSize({20, 1});
        crate = &engine->createObject("Crate");
        crate->transform().setPosition({0, 1, 0});
        body = &crate->addComponent<Body>();
        collider = &crate->addComponent<BoxCollider>();
        ear = &crate->addComponent<ContactProbe>();
        for (int i = 0; i < 600 && !body->isSleeping(); ++i)
            steps(1);
        ASSERT_TRUE(body->isSleeping()) << "the crate settles";
        steps(30);
        ear->clear();
    }
    SceneObject* crate = nullptr;
    Body* body = nullptr;
    BoxCollider* collider = nullptr;
    ContactProbe* ear = nullptr;
};

TEST_F(AnimatedPhysics, ACurveOnAColliderSizeResizesTheShape) {
    animated(*crate, "Stretch");
    steps(90);
    EXPECT_EQ(collider->size().y, 3);
    EXPECT_NEAR(crate->transform().position().y, 2, 0.05f) << "it stands on its taller shape";
    EXPECT_EQ(ear->count("exit collision"), 0) << "it stays on the ground";
}

TEST_F(AnimatedPhysics, ACurveOnABodyFlagTakesTheBodyOutOfTheWorld) {
    animated(*crate, "Unsimulate");
    steps(60);
    EXPECT_FALSE(body->simulated());
    EXPECT_EQ(ear->count("exit collision"), 1) << "its contact with the ground ends";
}

}  // namespace
}  // namespace nl::test
