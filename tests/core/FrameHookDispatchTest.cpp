// The frame's passes call only the behaviours whose type has the hook, however the type declares
// it, and in the order the behaviours entered the world, across additions and removals.
#include "core/CoreFixture.h"
#include "platform/core/TypeRegistry.h"

namespace nl::test {

// Each notes the hooks it has, with its object's name.
class FrameNote : public Behaviour {
public:
    void onFrame() override { note(object().name() + ":frame"); }
};
class StepNote : public Behaviour {
public:
    void onPhysicsStep() override { note(object().name() + ":step"); }
};
// The hook comes from a base that is not registered itself.
class LateNoteBase : public Behaviour {
public:
    void onLateFrame() override { note(object().name() + ":late"); }
};
class LateNote : public LateNoteBase {};
// A hook that cannot be named from outside: counted as declared.
class HiddenFrameNote : public Behaviour {
private:
    void onFrame() override { note(object().name() + ":frame"); }
};
// Not registered: called in every pass.
class StrangerNote : public Behaviour {
public:
    void onPhysicsStep() override { note(object().name() + ":step"); }
    void onLateFrame() override { note(object().name() + ":late"); }
};
NL_COMPONENT(FrameNote);
NL_COMPONENT(StepNote);
NL_COMPONENT(LateNote);
NL_COMPONENT(HiddenFrameNote);

static_assert(declaredFrameHooks<Behaviour>() == 0);
static_assert(declaredFrameHooks<FrameNote>() == kFrameHook);
static_assert(declaredFrameHooks<StepNote>() == kPhysicsStepHook);
static_assert(declaredFrameHooks<LateNote>() == kLateFrameHook);
static_assert(declaredFrameHooks<HiddenFrameNote>() == kFrameHook);
static_assert(declaredFrameHooks<HookRecorder>() == (kFrameHook | kLateFrameHook));

namespace {

using Journal = std::vector<std::string>;

class FrameHookDispatch : public CoreTest {
protected:
    template <typename T>
    T& add(const char* name) {
        return engine->createObject(name).addComponent<T>();
    }
    Journal step() {
        journal().clear();
        steps(1);
        return journal();
    }
};

TEST_F(FrameHookDispatch, EachPassCallsTheTypesThatHaveItsHookInWorldOrder) {
    add<LateNote>("A");
    add<StepNote>("B");
    add<FrameNote>("C");
    add<StrangerNote>("D");
    add<HiddenFrameNote>("E");
    recorder(engine->createObject("F"), "F");
    add<StepNote>("G");
    EXPECT_EQ(TypeRegistry::of<StrangerNote>(), nullptr);
    steps(1);  // the first frames
    EXPECT_EQ(step(), (Journal{"B:step", "D:step", "G:step", "C:frame", "E:frame", "F:frame",
                               "A:late", "D:late", "F:late"}));
}

TEST_F(FrameHookDispatch, RemovedAndAddedBehavioursKeepTheOthersInOrder) {
    add<StepNote>("A");
    SceneObject& b = engine->createObject("B");
    b.addComponent<FrameNote>();
    auto& bSteps = b.addComponent<StepNote>();
    add<StepNote>("C");
    SceneObject& d = engine->createObject("D");
    d.addComponent<FrameNote>();
    steps(1);
    EXPECT_EQ(step(), (Journal{"A:step", "B:step", "C:step", "B:frame", "D:frame"}));

    // One component of B goes, the rest of B stays; C goes whole; A hears its late frames from now.
    engine->destroy(bSteps);
    engine->destroy(*engine->find("C"));
    engine->find("A")->addComponent<LateNote>();
    d.addComponent<StepNote>();
    steps(1);  // their first frames
    EXPECT_EQ(step(), (Journal{"A:step", "D:step", "B:frame", "D:frame", "A:late"}));
}

}  // namespace
}  // namespace nl::test
