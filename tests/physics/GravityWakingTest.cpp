#include <cmath>
#include <string>

#include "physics/PhysicsFixture.h"
#include "platform/physics/CircleCollider.h"

namespace nl::test {
namespace {

// A body asleep on the ground, then a new gravity: does it wake, and does it then move?
struct Turn {
    std::string name;
    std::string shape;  // "box", "ball", "frictionless box"
    float degrees;      // how far the gravity turns from straight down
    float strength;     // the new gravity's length, the old one being 30
    bool wakes;
};

std::ostream& operator<<(std::ostream& out, const Turn& t) {
    return out << t.name;
}

class GravityWaking : public PhysicsTest, public ::testing::WithParamInterface<Turn> {
protected:
    Body& restingBody(const std::string& shape) {
        box("Ground", {0, -0.5f}, {40, 1}, std::nullopt);
        SceneObject& o = engine->createObject("Resting");
        o.transform().setPosition({0, 0.5f, 0});
        Body& body = o.addComponent<Body>();
        if (shape == "ball")
            o.addComponent<CircleCollider>().setRadius(0.5f);
        else
            o.addComponent<BoxCollider>().setSize({1, 1});
        if (shape == "frictionless box") o.getComponent<BoxCollider>()->setFriction(0);
        physics->setGravity({0, -30});
        for (int i = 0; i < 200 && !body.isSleeping(); ++i)
            steps(1);
        return body;
    }
};

// Friction holds a box on its flat side until the gravity has turned far enough; a ball rolls and
// a box on ice slides at any turn, so those wake for every change that counts.
TEST_P(GravityWaking, OnlyBodiesTheChangeCanMoveWake) {
    const Turn& t = GetParam();
    Body& body = restingBody(t.shape);
    ASSERT_TRUE(body.isSleeping());
    float r = t.degrees * 3.14159265f / 180.0f;
    physics->setGravity({t.strength * std::sin(r), -t.strength * std::cos(r)});
    EXPECT_EQ(!body.isSleeping(), t.wakes);
}

INSTANTIATE_TEST_SUITE_P(
    Turns, GravityWaking,
    ::testing::Values(Turn{"box_under_a_slight_turn_sleeps_on", "box", 3, 30, false},
                      Turn{"box_under_stronger_gravity_sleeps_on", "box", 0, 60, false},
                      Turn{"box_under_a_wide_turn_wakes", "box", 30, 30, true},
                      Turn{"ball_under_a_slight_turn_wakes", "ball", 3, 30, true},
                      Turn{"frictionless_box_under_a_slight_turn_wakes", "frictionless box", 3, 30,
                           true},
                      Turn{"ball_under_a_tiny_change_sleeps_on", "ball", 0, 30.3f, false}));

// Small turns that each stay under the threshold still add up: the box slides once the gravity
// has turned far from where the bodies were last woken.
TEST_F(GravityWaking, SmallTurnsAddUpUntilTheBoxSlides) {
    Body& body = restingBody("box");
    ASSERT_TRUE(body.isSleeping());
    float x0 = body.object().transform().position().x;
    for (int deg = 1; deg <= 40; ++deg) {
        float r = static_cast<float>(deg) * 3.14159265f / 180.0f;
        physics->setGravity({30 * std::sin(r), -30 * std::cos(r)});
        steps(1);
    }
    steps(30);
    EXPECT_GT(body.object().transform().position().x, x0 + 0.5f);  // friction 0.4 gave way
}

}  // namespace
}  // namespace nl::test
