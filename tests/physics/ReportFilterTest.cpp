// Contact reports go only to behaviours whose type declares the hook, however it declares it.
#include "physics/PhysicsFixture.h"
#include "platform/core/TypeRegistry.h"

namespace nl::test {

// A base that handles enters, and a type that inherits that and adds stays of its own.
class EnterCounter : public Behaviour {
public:
    int enters = 0;
    void onCollisionEnter(const Collision&) override { ++enters; }
};
class StayingCounter : public EnterCounter {
public:
    int stays = 0;
    void onCollisionStay(const Collision&) override { ++stays; }
};
// Declares no contact hook at all.
class Bystander : public Behaviour {
public:
    void onPhysicsStep() override {}
};
NL_COMPONENT(StayingCounter);
NL_COMPONENT(Bystander);

static_assert(declaredHooks<Bystander>() == 0);
static_assert(declaredHooks<EnterCounter>() == kCollisionEnterHook);
static_assert(declaredHooks<StayingCounter>() == (kCollisionEnterHook | kCollisionStayHook));
static_assert(declaredHooks<ContactProbe>() ==
              (kTriggerEnterHook | kTriggerStayHook | kTriggerExitHook | kCollisionEnterHook |
               kCollisionStayHook | kCollisionExitHook));

namespace {

TEST_F(PhysicsTest, HooksDeclaredThroughABaseAreCalledAndUnregisteredTypesHearEverything) {
    box("Ground", {0, 0}, {10, 1}, std::nullopt);
    SceneObject& crate = box("Crate", {0, 1}, {1, 1}, BodyType::Dynamic);
    crate.addComponent<Bystander>();
    auto& counter = crate.addComponent<StayingCounter>();
    auto& unregistered = crate.addComponent<EnterCounter>();  // no TypeInfo: told of everything
    EXPECT_EQ(TypeRegistry::of<StayingCounter>()->hooks, declaredHooks<StayingCounter>());
    EXPECT_EQ(TypeRegistry::of<EnterCounter>(), nullptr);
    steps(10);
    EXPECT_EQ(counter.enters, 1);
    EXPECT_EQ(counter.stays, 9);
    EXPECT_EQ(unregistered.enters, 1);
}

}  // namespace
}  // namespace nl::test
