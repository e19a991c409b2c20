// A step looks closely only at what can have changed since the last one. What a settled scene
// (a crate asleep on the ground, its contact lasting) is told or given between steps must still
// take effect at the next one, however it comes.
#include <nlohmann/json.hpp>

#include "physics/PhysicsFixture.h"
#include "platform/core/FieldContext.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/TypeRegistry.h"

namespace nl::test {

// Hears the stays of collisions and nothing else.
class StayListener : public Behaviour {
public:
    int stays = 0;
    void onCollisionStay(const Collision&) override { ++stays; }
};
NL_COMPONENT(StayListener);

namespace {

// Writes a field as an animation does: through its description, past the setter.
class PlainContext : public FieldContext {
public:
    SceneObject* resolveObject(const nlohmann::json&) override { return nullptr; }
    void report(const std::string& message) override { ADD_FAILURE() << message; }
};

void writeField(Component& c, const char* name, const nlohmann::json& value) {
    const FieldInfo* f = c.typeInfo()->field(name);
    ASSERT_NE(f, nullptr) << name;
    PlainContext context;
    ASSERT_TRUE(f->load(&c, value, context)) << name;
}

class SettledScene : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        ground = &box("Ground", {0, 0}, {20, 1}, std::nullopt);
        crate = &box("Crate", {0, 1}, {1, 1}, BodyType::Dynamic);
        body = crate->getComponent<Body>();
        for (int i = 0; i < 600 && !body->isSleeping(); ++i)
            steps(1);
        ASSERT_TRUE(body->isSleeping()) << "the crate settles";
        steps(5);
    }
    SceneObject* ground = nullptr;
    SceneObject* crate = nullptr;
    Body* body = nullptr;
};

// Box2D moves a body in the very step it puts it to sleep; that move is its last, and the
// object shows it.
TEST_F(SettledScene, AnObjectShowsWhereItsBodyFellAsleep) {
    Vec3 shown = crate->transform().position();
    Vec2 simulated = body->position();
    EXPECT_EQ(shown.x, simulated.x);
    EXPECT_EQ(shown.y, simulated.y);
}

// A listener added to a resting crate hears the stays of its lasting contact; one put in place
// of another (the same number of components, the last a new one) is heard instead of it.
TEST_F(SettledScene, ListenersAddedOrReplacedLaterHearTheLastingContact) {
    auto& first = crate->addComponent<StayListener>();
    steps(3);
    EXPECT_EQ(first.stays, 3);
    engine->destroy(first);
    steps(1);
    auto& second = crate->addComponent<StayListener>();
    steps(3);
    EXPECT_EQ(second.stays, 3);
    EXPECT_TRUE(body->isSleeping()) << "hearing wakes nothing";
}

struct DirectWrite {
    const char* name;
    std::function<void(SceneObject& crate)> write;
    std::function<void(SceneObject& crate, ContactProbe& ear)> check;
};

class WrittenWhileAsleep : public SettledScene,
                           public ::testing::WithParamInterface<DirectWrite> {};

// Fields written directly and transforms moved by a script reach a sleeping body at the next
// step.
TEST_P(WrittenWhileAsleep, TakesEffectAtTheNextStep) {
    ContactProbe& ear = probe(*crate);
    steps(1);
    ear.clear();
    GetParam().write(*crate);
    steps(60);
    GetParam().check(*crate, ear);
}

// A body's field written again, back to what it was before, takes effect again; and one written
// while the body is switched off takes effect when it is back.
TEST_F(SettledScene, FieldsWrittenAgainOrWhileSwitchedOffTakeEffect) {
    ContactProbe& ear = probe(*crate);
    steps(1);
    ear.clear();
    writeField(*body, "simulated", false);
    steps(5);
    writeField(*body, "simulated", true);
    steps(5);
    EXPECT_EQ(ear.count("exit collision"), 1);
    EXPECT_EQ(ear.count("enter collision"), 1) << "it touches the ground again";
    body->setEnabled(false);
    steps(2);
    writeField(*body, "bodyType", "Static");
    steps(2);
    body->setEnabled(true);
    body->setVelocity({0, 0});
    crate->transform().setPosition({0, 5, 0});
    steps(60);
    EXPECT_EQ(crate->transform().position().y, 5) << "static now, it stays";
}

// Writes down each frame's pass, after the frame's physics steps.
class FrameMark : public Behaviour {
public:
    std::vector<std::string>* log = nullptr;
    void onFrame() override { log->push_back("frame"); }
};

// A collider destroyed on a resting body leaves the world at the next step, not at the end of
// the frame: the ground hears it go before the frame's pass, once.
TEST_F(SettledScene, AColliderDestroyedOnARestingBodyLeavesAtTheNextStep) {
    std::vector<std::string> log;
    probe(*ground).echo = &log;
    ground->addComponent<FrameMark>().log = &log;
    steps(2);
    log.clear();
    engine->destroy(*crate->getComponent<BoxCollider>());
    steps(2);
    EXPECT_EQ(log, (std::vector<std::string>{"Ground: exit collision Crate", "frame", "frame"}));
}

INSTANTIATE_TEST_SUITE_P(
    Physics, WrittenWhileAsleep,
    ::testing::Values(
        DirectWrite{
            "trigger",
            [](SceneObject& c) { writeField(*c.getComponent<BoxCollider>(), "isTrigger", true); },
            [](SceneObject& c, ContactProbe& ear) {
                EXPECT_EQ(ear.count("exit collision"), 1);
                EXPECT_EQ(ear.count("enter trigger"), 1) << "the other kind now";
                EXPECT_LT(c.transform().position().y, 0) << "it falls through";
            }},
        DirectWrite{"size",
                    [](SceneObject& c) {
                        writeField(*c.getComponent<BoxCollider>(), "size", {1, 3});
                    },
                    [](SceneObject& c, ContactProbe& ear) {
                        EXPECT_EQ(ear.count("exit collision"), 0);
                        EXPECT_NEAR(c.transform().position().y, 2, 0.05f) << "it stands taller";
                    }},
        DirectWrite{"sizeBySetter",
                    [](SceneObject& c) {
                        c.getComponent<BoxCollider>()->setSize({1, 3});
                    },
                    [](SceneObject& c, ContactProbe& ear) {
                        EXPECT_EQ(ear.count("exit collision"), 0);
                        EXPECT_NEAR(c.transform().position().y, 2, 0.05f) << "it stands taller";
                    }},
        DirectWrite{
            "density",
            [](SceneObject& c) { writeField(*c.getComponent<BoxCollider>(), "density", 3); },
            [](SceneObject& c, ContactProbe&) {
                EXPECT_NEAR(c.getComponent<Body>()->mass(), 3, 1e-4f);
            }},
        DirectWrite{"simulated",
                    [](SceneObject& c) { writeField(*c.getComponent<Body>(), "simulated", false); },
                    [](SceneObject& c, ContactProbe& ear) {
                        EXPECT_EQ(ear.count("exit collision"), 1);
                        EXPECT_FALSE(c.getComponent<Body>()->simulated());
                    }},
        DirectWrite{"bodyType",
                    [](SceneObject& c) {
                        writeField(*c.getComponent<Body>(), "bodyType", "Static");
                        c.getComponent<Body>()->setVelocity({0, 0});
                        c.transform().setPosition({0, 5, 0});
                    },
                    [](SceneObject& c, ContactProbe& ear) {
                        EXPECT_EQ(ear.count("exit collision"), 1);
                        EXPECT_EQ(c.transform().position().y, 5) << "static now, it stays";
                    }},
        DirectWrite{"moved",
                    [](SceneObject& c) {
                        c.transform().setPosition({4, 3, 0});
                    },
                    [](SceneObject& c, ContactProbe& ear) {
                        EXPECT_EQ(ear.count("exit collision"), 1);
                        EXPECT_EQ(ear.count("enter collision"), 1) << "it lands again";
                        EXPECT_NEAR(c.transform().position().x, 4, 1e-3f);
                        EXPECT_NEAR(c.transform().position().y, 1, 0.05f);
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nl::test
