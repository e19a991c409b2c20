/*
 * Checks when animation events fire, how often, in what order and on which components. An
 * AnimTestReceiver beside the animator logs the labels it is given, or "#" for the operation
 * without an argument, together with the clip progress during the call. The parameterised test
 * varies clock, time scale, trigger and frame lengths; the single tests look at what happens
 * inside a frame and at objects with no receiver or with two.
 */
#include <vector>

#include "anim/AnimFixture.h"
#include "support/CaseName.h"

namespace nl::test {
namespace {

struct EventCase {
    const char* name;
    AnimatorUpdateMode mode;
    float timeScale;
    const char* trigger;       // set before the first frame, or null
    std::vector<float> dts;    // frame durations
    const char* expected;      // the calls, in order
    // Whole passes of a looping clip are counted in: 2.25 is a quarter into the third pass. During
    // a call the animator shows the event's own time, not the time at which the frame ends.
    std::vector<float> times;  // the animator's normalised time at each call
};
NL_CASE_PRINTS_ITS_NAME(EventCase)

class AnimatorEvents : public AnimTest, public ::testing::WithParamInterface<EventCase> {};

TEST_P(AnimatorEvents, FireOncePerPassAtTheirTime) {
    const EventCase& c = GetParam();
    SceneObject& o = engine->createObject("Thing");
    auto& receiver = o.addComponent<AnimTestReceiver>();
    Animator& a = animated(o, "Events", c.mode);
    engine->time().setTimeScale(c.timeScale);
    // Set before any frame has run, so the first update already takes the transition and the clip
    // starts with the first frame's time.
    if (c.trigger) a.setTrigger(c.trigger);
    for (float dt : c.dts)
        engine->runFrame(dt);
    EXPECT_EQ(receiver.joined(), c.expected);
    // The loop below indexes the calls by the expected times, so a differing count has to stop the
    // test here.
    ASSERT_EQ(receiver.calls.size(), c.times.size());
    for (std::size_t i = 0; i < c.times.size(); ++i)
        EXPECT_NEAR(receiver.calls[i].clipProgress, c.times[i], 1e-4) << "call " << i;
}

using Mode = AnimatorUpdateMode;

// In the looping clip "a" lies at 0.25 and "b" at 0.75. A single real-time frame of 2.6 seconds
// passes 0.25, 0.75, 1.25, 1.75 and 2.25 but not 2.75, so it gives the same five calls as 25
// frames of 0.1. With a time scale of zero a scaled animator fires nothing, not even the event at
// time 0 of the clip that "Next" leads to, while an animator on real time still reaches "a" within
// its half second.
INSTANTIATE_TEST_SUITE_P(
    Anim, AnimatorEvents,
    ::testing::Values(EventCase{"looping_small_frames",
                                Mode::Scaled,
                                1,
                                nullptr,
                                std::vector<float>(25, 0.1f),
                                "a b a b a",
                                {0.25f, 0.75f, 1.25f, 1.75f, 2.25f}},
                      // Real time is not held to the longest frame a scaled clock allows.
                      EventCase{"one_long_frame_passes_several_loops",
                                Mode::Real,
                                1,
                                nullptr,
                                {2.6f},
                                "a b a b a",
                                {0.25f, 0.75f, 1.25f, 1.75f, 2.25f}},
                      EventCase{"start_and_end_of_a_clip_fire_once",
                                Mode::Scaled,
                                1,
                                "Next",
                                std::vector<float>(20, 0.1f),
                                "start end",
                                {0.0f, 1.0f}},
                      EventCase{"a_frame_jumping_past_several_events",
                                Mode::Scaled,
                                1,
                                "Burst",
                                {0.25f, 0.25f},
                                "1 # 3 4",
                                {0.125f, 0.25f, 0.5f, 0.75f}},
                      EventCase{"real_time_runs_at_time_scale_zero",
                                Mode::Real,
                                0,
                                nullptr,
                                std::vector<float>(5, 0.1f),
                                "a",
                                {0.25f}},
                      EventCase{"scaled_time_holds_at_time_scale_zero",
                                Mode::Scaled,
                                0,
                                nullptr,
                                std::vector<float>(5, 0.1f),
                                "",
                                {}},
                      EventCase{"scaled_time_holds_events_at_the_start_too",
                                Mode::Scaled,
                                0,
                                "Next",
                                std::vector<float>(5, 0.1f),
                                "",
                                {}}));

TEST_F(AnimTest, EventsFollowTheFrameThatReachesThem) {
    SceneObject& o = engine->createObject("Thing");
    auto& receiver = o.addComponent<AnimTestReceiver>();
    Animator& a = animated(o, "Events");
    a.setTrigger("Burst");
    // This one frame takes the trigger and carries the clip past 0.125, 0.25 and 0.5 of its
    // length. The event at 0.75 belongs to the second frame, and the third adds nothing because
    // the events are not repeated.
    engine->runFrame(0.25f);
    EXPECT_EQ(receiver.joined(), "1 # 3");
    engine->runFrame(0.25f);
    EXPECT_EQ(receiver.joined(), "1 # 3 4");
    engine->runFrame(0.25f);
    EXPECT_EQ(receiver.joined(), "1 # 3 4");
}

TEST_F(AnimTest, AnEventThatHidesItsObjectEndsTheFrame) {
    SceneObject& o = engine->createObject("Thing");
    auto& receiver = o.addComponent<AnimTestReceiver>();
    // The receiver notes the call first and then deactivates its object, while the animator is
    // still working through the frame's events.
    receiver.hideOnMark = true;
    Animator& a = animated(o, "Events");
    a.setTrigger("Burst");
    engine->runFrame(0.25f);
    // The same frame gives "1 # 3" when the object stays active, so "#" and "3" are dropped here.
    EXPECT_EQ(receiver.joined(), "1");
    EXPECT_FALSE(o.activeFlag());
}

TEST_F(AnimTest, EventsWithoutReceiverWarnOnce) {
    SceneObject& o = engine->createObject("Mute");
    animated(o, "Events");
    LogCapture log;
    // Three seconds pass "a" and "b" three times each. All six events lack a receiver, and one
    // warning stands for them all.
    frames(30, 0.1f);
    EXPECT_EQ(log.count(LogLevel::Warning), 1) << log.text();
    EXPECT_TRUE(log.contains(LogLevel::Warning, "calls \"Mark\", which no behaviour"));
}

TEST_F(AnimTest, EveryBehaviourOfferingTheOperationIsCalled) {
    SceneObject& o = engine->createObject("Twice");
    auto& first = o.addComponent<AnimTestReceiver>();
    auto& second = o.addComponent<AnimTestReceiver>();
    animated(o, "Events");
    // Three frames of 0.1 pass the event at 0.25 once, so both receivers hold a single "a".
    frames(3, 0.1f);
    EXPECT_EQ(first.joined(), "a");
    EXPECT_EQ(second.joined(), "a");
}

}  // namespace
}  // namespace nl::test
