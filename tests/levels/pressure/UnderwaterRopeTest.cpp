#include <algorithm>
#include <cmath>
#include <iostream>

#include "levels/pressure/Rope.h"
#include "levels/pressure/UnderwaterFixture.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/HingeJoint.h"

namespace nl::test {
namespace {

// How far a pin has come apart: where the joint's anchor is on its own body against where its
// connected anchor is on the other.
float pinGap(const HingeJoint& joint) {
    const Body* other = joint.connectedBody();
    if (!other) return 0;
    Vec3 own = joint.transform().toWorld(Vec3(joint.anchor()));
    Vec3 theirs = other->transform().toWorld(Vec3(joint.connectedAnchor()));
    return Vec2::distance(own.xy(), theirs.xy());
}

TEST_F(UnderwaterTest, TheStringHoldsTogetherCarriedAtFullSpeedForAMinute) {
    // Half a link: a string stretched that far would show gaps between its links.
    constexpr float kMostGap = 0.15f;
    settle();
    engine->destroy(*engine->find("Stars"));  // a whirl round the room would burst the balloon
    dreamer()->getComponent<BoxCollider>()->setEnabled(false);  // and hand it over
    Underwater_BalloonHappy* b = freeBalloons()[0];
    grab(*b);
    Ref<SceneObject> balloon = &b->object();
    std::vector<HingeJoint*> joints =
        b->transform().root().object().getComponentsInChildren<HingeJoint>();
    ASSERT_EQ(joints.size(), 9u) << "the loop's, seven links' and the balloon's";
    std::vector<CircleCollider*> solids;
    for (CircleCollider* c :
         b->transform().root().object().getComponentsInChildren<CircleCollider>())
        if (!c->isTrigger()) solids.push_back(c);
    solids.push_back(Player::ins->object().getComponent<CircleCollider>());
    ASSERT_EQ(solids.size(), 9u) << "the balloon, seven links and the player";

    // Flat out from corner to corner of the room, at the full tilt of the phone.
    const Vec2 corners[] = {{-10.5f, -39.4f}, {10.5f, -39.4f}, {10.5f, -28.9f},
                            {-10.5f, -28.9f}, {10.5f, -39.4f}, {-10.5f, -28.9f}};
    Input* input = engine->system<Input>();
    int next = 0;
    float worstGap = 0, topSpeed = 0;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        Vec2 here = Player::ins->transform().position().xy();
        if (Vec2::distance(here, corners[next]) < 1.2f) next = (next + 1) % 6;
        Vec2 d = (corners[next] - here).normalized();
        input->setAcceleration({std::sin(d.x), std::sin(d.y),
                                -std::sqrt(std::max(0.0f, 1 - std::pow(std::sin(d.x), 2.0f) -
                                                              std::pow(std::sin(d.y), 2.0f)))});
        engine->runFrame(1.0f / 60.0f);
        ASSERT_TRUE(balloon && !balloon->isDestroyed()) << "frame " << frame;
        topSpeed = std::max(topSpeed, Player::ins->playerRb->velocity().length());
        for (HingeJoint* j : joints)
            worstGap = std::max(worstGap, pinGap(*j));
        for (CircleCollider* c : solids) {
            Vec2 p = c->transform().toWorld(Vec3(c->offset())).xy();
            float r = c->radius() - 0.02f;  // Box2D lets shapes sink in by its slop
            ASSERT_TRUE(p.x - r > -11.9f && p.x + r < 11.9f && p.y - r > -40.25f &&
                        p.y + r < -27.9f)
                << c->object().path() << " went through a wall at " << p.x << ", " << p.y
                << " in frame " << frame;
        }
    }
    EXPECT_TRUE(manager().balloonOnPlayer) << "still carried";
    // The string and balloon hold a player at full tilt to about half its free speed.
    EXPECT_GT(topSpeed, PilotHand::kCruise) << "flat out";
    EXPECT_LE(worstGap, kMostGap);
    RecordProperty("worstPinGap", std::to_string(worstGap));
    std::cout << "[rope] top speed " << topSpeed << ", widest pin gap " << worstGap << "\n";
}

}  // namespace
}  // namespace nl::test
