// Ray casts meet the nearest collider along the ray and pass through triggers unless asked.
#include "physics/PhysicsFixture.h"
#include "platform/physics/CircleCollider.h"
#include "support/CaseName.h"

namespace nl::test {
namespace {

// Four boxes in a row on the x axis, one each of trigger, scenery, dynamic and kinematic. Their
// left faces are at x = 1, 2.5, 5.5 and 8.5, which the expected distances build on. Gravity is off
// so that the dynamic one keeps its place when a test steps.
class Raycast : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        box("Zone", {1.5f, 0}, {1, 4}, std::nullopt, true);
        box("Near", {3, 0}, {1, 1}, std::nullopt);
        box("Far", {6, 0}, {1, 1}, BodyType::Dynamic);
        box("Farther", {9, 0}, {1, 1}, BodyType::Kinematic);
        physics->setGravity({0, 0});
    }
};

struct RayCase {
    const char* name;
    Vec2 origin, direction;
    float distance;
    bool triggers;
    const char* met;  // null: nothing
    float at;         // distance of the hit
};
NL_CASE_PRINTS_ITS_NAME(RayCase)

class RaycastCases : public Raycast, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RaycastCases, MeetsTheNearestCollider) {
    const RayCase& c = GetParam();
    RaycastHit hit = physics->raycast(c.origin, c.direction, c.distance, c.triggers);
    if (!c.met) {
        // The streamed name is evaluated only when the expectation fails, that is when there is a
        // hit, so an empty hit is not asked for its object.
        EXPECT_FALSE(hit) << hit.object()->name();
        return;
    }
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.object()->name(), c.met);
    EXPECT_NEAR(hit.distance, c.at, 1e-4f);
    // Distances are in world units whatever the direction's length: for {7, 0} the hit is still at
    // 0 + 1 * 2.5, not at 7 * 2.5.
    Vec2 d = c.direction.normalized();
    EXPECT_NEAR(hit.point.x, c.origin.x + d.x * c.at, 1e-4f);
    EXPECT_NEAR(hit.point.y, c.origin.y + d.y * c.at, 1e-4f);
    // Exactly opposed only because every hit in the table meets a box face squarely; a slanting
    // ray would need another expected value.
    EXPECT_NEAR(Vec2::dot(hit.normal, d), -1, 1e-4f) << "the face turned towards the ray";
}

constexpr float kInf = std::numeric_limits<float>::infinity();

// The distances follow from the row. From inside Near at x = 3 the next face is Far's, 5.5 - 3 =
// 2.5; from 12 going left it is Farther's right face, 12 - 9.5 = 2.5. Floats near 4990.5 lie about
// 0.0005 apart, so the far case must come out exact to stay within 1e-4.
INSTANTIATE_TEST_SUITE_P(
    Physics, RaycastCases,
    ::testing::Values(RayCase{"unbounded", {0, 0}, {1, 0}, kInf, false, "Near", 2.5f},
                      RayCase{"unnormalisedDirection", {0, 0}, {7, 0}, kInf, false, "Near", 2.5f},
                      RayCase{"triggersWhenAsked", {0, 0}, {1, 0}, kInf, true, "Zone", 1.0f},
                      RayCase{"tooShort", {0, 0}, {1, 0}, 2.0f, false, nullptr, 0},
                      RayCase{"justLongEnough", {0, 0}, {1, 0}, 2.6f, false, "Near", 2.5f},
                      RayCase{
                          "fromInsideIgnoresItsStart", {3, 0}, {1, 0}, kInf, false, "Far", 2.5f},
                      RayCase{"backwards", {12, 0}, {-1, 0}, kInf, false, "Farther", 2.5f},
                      RayCase{"farAway", {5000, 0}, {-1, 0}, kInf, false, "Farther", 4990.5f},
                      RayCase{"missing", {0, 5}, {1, 0}, kInf, false, nullptr, 0}));

TEST_F(Raycast, SeesWhatScriptsMovedAndForgetsWhatWasDestroyed) {
    SceneObject* near = engine->find("Near");
    near->transform().setPosition({3, 10, 0});
    // No step runs between the move and this cast, so the cast itself must take account of the new
    // position.
    RaycastHit hit = physics->raycast({0, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.object()->name(), "Far");
    EXPECT_EQ(hit.body(), engine->find("Far")->getComponent<Body>());
    engine->destroy(*engine->find("Far"));
    steps(1);
    EXPECT_FALSE(hit) << "a kept hit reads as empty once its collider is gone";
    EXPECT_EQ(physics->raycast({0, 0}, {1, 0}).object()->name(), "Farther");
    engine->find("Farther")->setActive(false);
    // Again no step in between. Only the trigger is left on the ray's line, and it is passed
    // through by default.
    EXPECT_FALSE(physics->raycast({0, 0}, {1, 0}));
}

TEST_F(Raycast, MeetsCirclesAndChildCollidersWhereTheyAre) {
    SceneObject& holder = engine->createObject("Holder");
    holder.transform().setPosition({0, -5, 0});
    SceneObject& ball = engine->createObject("Ball", &holder);
    ball.transform().setLocalPosition({2, 0, 0});
    ball.addComponent<CircleCollider>().setRadius(0.5f);
    RaycastHit hit = physics->raycast({0, -5}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.object(), &ball);
    // The ball's centre is at x = 0 + 2 in the world, so the ray meets it at 2 - 0.5 = 1.5.
    EXPECT_NEAR(hit.distance, 1.5f, 1e-4f);
    holder.transform().setPosition({0, -6, 0});  // the parent moves; the scenery child follows
    // The ball now spans y from -6.5 to -5.5, so a ray along y = -5 passes above it.
    EXPECT_FALSE(physics->raycast({0, -5}, {1, 0}, 10));
    EXPECT_TRUE(physics->raycast({0, -6}, {1, 0}, 10));
}

}  // namespace
}  // namespace nl::test
