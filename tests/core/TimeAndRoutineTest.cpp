/*
 * Steps the engine frame by frame and checks what runs when: routines, delayed calls, physics
 * steps, named operations and events. The Clockwork component notes its progress in a list and two
 * counters, which the tests compare after a known number of frames. Unless a test passes a length,
 * a frame lasts a sixtieth of a second, and the expected counts follow from that. The event test
 * at the end needs no engine.
 */
#include "core/CoreFixture.h"
#include "platform/core/TypeRegistry.h"
#include "support/CaseName.h"

namespace nl::test {
namespace {

// Starts a routine that notes each wait it finishes, and counts its delayed calls and physics
// steps.
class Clockwork : public Behaviour {
public:
    std::vector<std::string> seen;
    int calls = 0;
    int steps = 0;
    // Registers Tick under its name, which is how callOperationLater("Tick", ...) reaches it.
    static void describe(Describe<Clockwork>& d) { d.op("Tick", &Clockwork::Tick); }
    void Tick() { ++calls; }
    void onPhysicsStep() override { ++steps; }

    // Chains a scaled wait, a one-frame wait and a nested routine, with a note after each, so the
    // list shows how far it got.
    Routine Waits() {
        seen.push_back("start");
        co_await seconds(0.5f);
        seen.push_back("half");
        co_await nextFrame();
        seen.push_back("next");
        // Resumes only when Inner has finished, so "inner" is noted before "after-inner".
        co_await Inner();
        seen.push_back("after-inner");
    }
    Routine Inner() {
        co_await seconds(0.25f);
        seen.push_back("inner");
    }
    // Never returns by itself, so it ends only when something outside ends it, such as
    // deactivating its object.
    Routine Forever() {
        for (;;) {
            co_await nextFrame();
            seen.push_back("tick");
        }
    }
    Routine RealTime() {
        co_await realSeconds(0.1f);
        seen.push_back("real");
    }
};
NL_COMPONENT(Clockwork);

TEST_F(CoreTest, RoutinesWaitAndRunNestedRoutinesToTheirEnd) {
    auto& c = engine->createObject("C").addComponent<Clockwork>();
    frames(1);
    c.start(c.Waits());
    EXPECT_EQ(c.seen, (std::vector<std::string>{"start"}));  // runs at once up to its first wait
    frames(29);                                              // 0.483 s after the start
    EXPECT_EQ(c.seen.size(), 1u);
    frames(1);  // 0.5 s
    EXPECT_EQ(c.seen.back(), "half");
    frames(1);
    EXPECT_EQ(c.seen.back(), "next");
    // Inner starts in the frame that noted "next", and its 0.25 s take 15 frames of 1/60 s.
    frames(15);
    EXPECT_EQ(c.seen, (std::vector<std::string>{"start", "half", "next", "inner", "after-inner"}));
    EXPECT_EQ(engine->routines().runningCount(), 0u);
}

// One kind of timed work: begin sets it going, and progress gives a number that grows as it
// advances. Physics steps need no start, so their begin is empty.
struct PauseCase {
    const char* name;
    std::function<void(Clockwork&)> begin;
    std::function<int(const Clockwork&)> progress;
};
NL_CASE_PRINTS_ITS_NAME(PauseCase)

class TimeScaleZero : public CoreTest, public ::testing::WithParamInterface<PauseCase> {};

// At a time scale of 0 scaled waits, delayed calls and physics steps stand still; at 1 they resume.
TEST_P(TimeScaleZero, HoldsAndResumes) {
    auto& c = engine->createObject("C").addComponent<Clockwork>();
    frames(1);
    engine->time().setTimeScale(0);
    GetParam().begin(c);
    // Read after begin, because a routine runs at once to its first wait: Waits has already noted
    // "start", so its count here is 1.
    int before = GetParam().progress(c);
    // Two seconds of frames, four times the half second that the routine and the delayed call wait
    // for.
    frames(120);
    EXPECT_EQ(GetParam().progress(c), before);
    engine->time().setTimeScale(1);
    frames(60);
    EXPECT_GT(GetParam().progress(c), before);
}

INSTANTIATE_TEST_SUITE_P(
    Core, TimeScaleZero,
    ::testing::Values(
        PauseCase{"routine", [](Clockwork& c) { c.start(c.Waits()); },
                  [](const Clockwork& c) { return static_cast<int>(c.seen.size()); }},
        PauseCase{"delayed_call", [](Clockwork& c) { c.callOperationLater("Tick", 0.5f); },
                  [](const Clockwork& c) { return c.calls; }},
        PauseCase{"physics_steps", [](Clockwork&) {}, [](const Clockwork& c) { return c.steps; }}));

TEST_F(CoreTest, RealTimeWaitsRunWhileFrozen) {
    auto& c = engine->createObject("C").addComponent<Clockwork>();
    engine->time().setTimeScale(0);
    c.start(c.RealTime());
    // Seven frames are 0.117 s of real time, just past the 0.1 s wait.
    frames(7);
    EXPECT_EQ(c.seen, (std::vector<std::string>{"real"}));
}

TEST_F(CoreTest, PhysicsStepsFollowTheFixedRateAndBoundLongFrames) {
    auto& c = engine->createObject("C").addComponent<Clockwork>();
    frames(50, 0.01f);  // half a second
    // 25 steps in half a second make a step 0.02 s long.
    EXPECT_EQ(c.steps, 25);
    c.steps = 0;
    frames(1, 5.0f);  // a frame stuck for five seconds counts as a third of a second
    // A third of a second holds 16.7 steps of 0.02 s, so 16 or 17 run, depending on the time left
    // over from earlier frames.
    EXPECT_LE(c.steps, 17);
    EXPECT_GE(c.steps, 16);
    EXPECT_NEAR(engine->time().frameTime(), 1.0f / 3.0f, 1e-6);
    EXPECT_NEAR(engine->time().realFrameTime(), 5.0f, 1e-6);
}

TEST_F(CoreTest, RoutinesEndWithTheirObjectAndDelayedCallsCanBeCancelled) {
    SceneObject& o = engine->createObject("C");
    auto& c = o.addComponent<Clockwork>();
    c.start(c.Forever());
    frames(3);
    // The start itself runs only to the first wait and notes nothing, so three frames give three
    // ticks.
    EXPECT_EQ(c.seen.size(), 3u);
    o.setActive(false);  // deactivating ends routines
    o.setActive(true);
    frames(3);
    EXPECT_EQ(c.seen.size(), 3u);
    // This second routine is the one still counted as running further down. The pending delayed
    // call is not part of that count.
    EXPECT_EQ(c.start(c.Forever()) != 0, true);

    c.callOperationLater("Tick", 0.1f);
    c.callLater(
        0.1f, [&] { c.cancelCalls("Tick"); }, "canceller");  // due with the first, after it
    c.callOperationLater("Tick", 0.2f);
    EXPECT_TRUE(c.hasCalls("Tick"));
    // Twenty frames are 0.33 s, enough for the call due at 0.2 s to show if it had not been
    // cancelled.
    frames(20);
    EXPECT_EQ(c.calls, 1);  // the first ran, then the canceller stopped the second
    EXPECT_FALSE(c.hasCalls("Tick"));

    c.callOperationLater("Tick", 0.1f);
    std::size_t running = engine->routines().runningCount();
    EXPECT_EQ(running, 1u);
    engine->destroy(o);
    frames(20);
    EXPECT_EQ(engine->routines().runningCount(), 0u);
}

TEST_F(CoreTest, NamedOperationsWithArgumentsAndUnknownNames) {
    auto& r = engine->createObject("R").addComponent<HookRecorder>();
    LogCapture log;
    EXPECT_TRUE(r.callOperation("Bump"));
    EXPECT_TRUE(r.callOperation("Add", 5));
    EXPECT_TRUE(r.callOperation("Add", 2.0f));  // a float argument is taken as the int the op wants
    EXPECT_FALSE(r.callOperation("Explode"));
    // The two Add calls account for 7 of the 8 and Bump for the rest; the unknown name changes
    // nothing.
    EXPECT_EQ(r.counter, 8);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "Explode"));
}

TEST(Events, EverySubscriberPresentWhenFiredIsCalledOnceInOrder) {
    Event<int> e;
    std::vector<std::string> calls;
    // Declared before the subscribers, which capture them by reference. The first subscriber reads
    // its token only when the event fires, after it has been filled in.
    Event<int>::Token second = 0, third = 0;
    e.add([&](int v) {
        calls.push_back("first" + std::to_string(v));
        e.remove(second);  // removes a later one: it was present, so it still runs this time
        e.add([&](int) { calls.push_back("late"); });
    });
    second = e.add([&](int) { calls.push_back("second"); });
    third = e.add([&](int) {
        calls.push_back("third");
        e.remove(third);  // removes itself
    });
    e.fire(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first1", "second", "third"}));
    calls.clear();
    // The "late" subscriber added during the first firing runs now, and this firing adds another
    // that has to wait for the next one. Removing the second subscriber again has no effect.
    e.fire(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first2", "late"}));
    // Only the address matters: it is the key under which the subscriber is added and removed.
    int owner = 0;
    e.add([&](int) { calls.push_back("owned"); }, &owner);
    e.removeOwner(&owner);
    calls.clear();
    e.fire(3);
    // Counts only "owned", because the first subscriber adds another "late" at each firing and the
    // full list keeps growing.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "owned"), 0);
}

}  // namespace
}  // namespace nl::test
