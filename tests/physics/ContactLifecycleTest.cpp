// A collider that leaves the simulation mid-contact ends its contacts with exits, once, and is
// reported no more.
#include "physics/PhysicsFixture.h"

namespace nl::test {
namespace {

struct Leaving {
    const char* name;
    std::function<void(Engine&, SceneObject& crate, SceneObject& shell)> leave;
    bool shellHears;  // the collider's own object still hears its exit
    bool crateHears;  // the body's object still hears it
};

struct LeavingCase {
    Leaving how;
    bool trigger;
};
void PrintTo(const LeavingCase& c, std::ostream* os) {
    *os << c.how.name << (c.trigger ? "_Trigger" : "_Solid");
}

const Leaving kLeavings[] = {
    {"crateDestroyed", [](Engine& e, SceneObject& crate, SceneObject&) { e.destroy(crate); }, false,
     false},
    {"crateDeactivated", [](Engine&, SceneObject& crate, SceneObject&) { crate.setActive(false); },
     false, false},
    {"shellDestroyed", [](Engine& e, SceneObject&, SceneObject& shell) { e.destroy(shell); }, false,
     true},
    {"shellDeactivated", [](Engine&, SceneObject&, SceneObject& shell) { shell.setActive(false); },
     false, true},
    {"colliderDisabled",
     [](Engine&, SceneObject&, SceneObject& shell) {
         shell.getComponent<BoxCollider>()->setEnabled(false);
     },
     true, true},
    {"simulationOff",
     [](Engine&, SceneObject& crate, SceneObject&) {
         crate.getComponent<Body>()->setSimulated(false);
     },
     true, true},
};

std::vector<LeavingCase> allCases() {
    std::vector<LeavingCase> out;
    for (const Leaving& l : kLeavings)
        for (bool trigger : {false, true})
            out.push_back({l, trigger});
    return out;
}

class ContactLifecycle : public PhysicsTest, public ::testing::WithParamInterface<LeavingCase> {};

TEST_P(ContactLifecycle, LeavingEndsContactsWithOneExitAndNothingAfter) {
    const LeavingCase& c = GetParam();
    std::string kind = c.trigger ? "trigger" : "collision";
    SceneObject& ground = box("Ground", {0, 0}, {10, 1}, std::nullopt, c.trigger);
    // The crate's collider sits on a child of its body: both objects hear its reports. What they
    // hear is kept outside them, as they may be destroyed.
    SceneObject& crate = engine->createObject("Crate");
    crate.transform().setPosition({0, 0.9f, 0});
    crate.addComponent<Body>();
    SceneObject& shell = engine->createObject("Shell", &crate);
    shell.addComponent<BoxCollider>();
    std::vector<std::string> groundHeard, crateHeard, shellHeard;
    probe(ground).echo = &groundHeard;
    probe(crate).echo = &crateHeard;
    probe(shell).echo = &shellHeard;
    steps(5);
    for (auto* heard : {&groundHeard, &crateHeard, &shellHeard}) {
        ASSERT_FALSE(heard->empty());
        EXPECT_EQ(heard->front().substr(heard->front().find(':')),
                  ": enter " + kind + " " + (heard == &groundHeard ? "Shell" : "Ground"));
    }
    ASSERT_EQ(groundHeard.size(), 5u) << "an enter and four stays";

    for (auto* heard : {&groundHeard, &crateHeard, &shellHeard})
        heard->clear();
    c.how.leave(*engine, crate, shell);
    steps(6);

    using Heard = std::vector<std::string>;
    EXPECT_EQ(groundHeard, (Heard{"Ground: exit " + kind + " Shell"}));
    EXPECT_EQ(shellHeard, c.how.shellHears ? Heard{"Shell: exit " + kind + " Ground"} : Heard{});
    EXPECT_EQ(crateHeard, c.how.crateHears ? Heard{"Crate: exit " + kind + " Ground"} : Heard{});
}

INSTANTIATE_TEST_SUITE_P(Physics, ContactLifecycle, ::testing::ValuesIn(allCases()));

// A hook that destroys the other object while the report is being delivered: no crash, the
// destroyed object hears nothing further (here not even its side of the same enter, which comes
// second), and the survivor hears its exit before a later step of the same frame.
TEST_F(PhysicsTest, HookDestroyingTheOtherObjectEndsItsReports) {
    SceneObject& ground = box("Ground", {0, 0}, {10, 1}, std::nullopt);
    ContactProbe& groundEar = probe(ground);
    SceneObject& crate = box("Crate", {0, 1.0f}, {1, 1}, BodyType::Dynamic);
    std::vector<std::string> crateHeard;
    probe(crate).echo = &crateHeard;
    groundEar.onEnter = [](ContactProbe& self, Collider& other) {
        self.engine().destroy(other.object());
    };
    engine->runFrame(Time::kPhysicsStep * 3);  // three steps in one frame
    EXPECT_EQ(groundEar.heard,
              (std::vector<std::string>{"enter collision Crate", "exit collision Crate"}));
    EXPECT_EQ(crateHeard, std::vector<std::string>{});
    steps(3);
    EXPECT_EQ(engine->find("Crate"), nullptr);
    EXPECT_EQ(groundEar.total(), 2);
}

// A report's hook may move, clone, switch and retype things, and start a scene load.
TEST_F(PhysicsTest, HooksMayChangeTheSceneWhileReportsAreDelivered) {
    SceneObject& ground = box("Ground", {0, 0}, {20, 1}, BodyType::Kinematic, true);
    ContactProbe& ear = probe(ground);
    std::vector<SceneObject*> crates;
    for (int i = 0; i < 6; ++i) {
        crates.push_back(
            &box("Crate" + std::to_string(i), {i * 1.5f - 4, 0.3f}, {1, 1}, BodyType::Dynamic));
        probe(*crates.back()).onEnter = [i](ContactProbe& self, Collider& other) {
            Engine& e = self.engine();
            if (i == 0) other.object().transform().setPosition({0, -50, 0});
            if (i == 1) e.clone(self.object(), Vec3{30, 0, 0});
            if (i == 2) self.object().setActive(false);
            if (i == 3) self.getComponent<Body>()->setType(BodyType::Static);
            if (i == 4) other.setEnabled(false);
            if (i == 5) e.destroy(self.object());
        };
    }
    ear.onEnter = [](ContactProbe& self, Collider& other) {
        other.getComponent<Body>()->setSimulated(false);
        self.getComponent<Body>()->setType(BodyType::Dynamic);
    };
    steps(10);
    EXPECT_GE(ear.count("enter trigger"), 1);
    EXPECT_LE(ear.count("exit trigger"), ear.count("enter trigger"));
}

}  // namespace
}  // namespace nl::test
