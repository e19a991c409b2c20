/*
 * Walks animator graphs frame by frame and checks the state and clip progress after each frame. A
 * case is a list of steps: an action on the animator, a frame length and the expected result, all
 * run on one animator so that time and parameters carry over from step to step. Two further tests
 * cover parameters the graph does not have and a graph that cannot be loaded.
 */
#include <functional>
#include <vector>

#include "anim/AnimFixture.h"
#include "support/CaseName.h"

namespace nl::test {
namespace {

// One frame: what the game does before it, how long it is, and where the graph is after it.
struct Step {
    // Runs before the frame, so a parameter set here is seen by that same frame's update.
    std::function<void(Animator&)> before;
    float dt;
    const char* state;
    // Grows beyond 1 in a looping clip: 1.2 is a fifth into the second pass.
    float clipProgress;
};

struct GraphCase {
    const char* name;
    std::vector<Step> steps;
};
NL_CASE_PRINTS_ITS_NAME(GraphCase)

auto trigger(const char* n) {
    // Keeps the pointer, not a copy of the text, so the name has to outlive the case; the string
    // literals used below do.
    return [n](Animator& a) { a.setTrigger(n); };
}
auto flag(const char* n, bool v) {
    return [n, v](Animator& a) { a.setBool(n, v); };
}
auto level(int v) {
    return [v](Animator& a) { a.setInteger("Level", v); };
}
void nothing(Animator&) {}

class AnimatorStates : public AnimTest, public ::testing::WithParamInterface<GraphCase> {};

TEST_P(AnimatorStates, MovesBetweenStates) {
    Animator& a = animated(engine->createObject("Walker"), "Graph");
    // The start state is entered as soon as the graph is set, before a frame has run.
    ASSERT_EQ(a.currentState(), "Idle");
    int frame = 0;
    for (const Step& s : GetParam().steps) {
        s.before(a);
        engine->runFrame(s.dt);
        ++frame;
        EXPECT_EQ(a.currentState(), s.state) << "after frame " << frame;
        EXPECT_NEAR(a.clipProgress(), s.clipProgress, 1e-4) << "after frame " << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Anim, AnimatorStates,
    ::testing::Values(
        // Walk would go straight back to Idle on "Go" if the trigger were not used up.
        GraphCase{"trigger_is_consumed_once",
                  {{trigger("Go"), 0.1f, "Walk", 0.1f}, {nothing, 0.1f, "Walk", 0.2f}}},
        GraphCase{"exit_time_at_clip_end",
                  {{trigger("Go"), 0.25f, "Walk", 0.25f},
                   {nothing, 0.25f, "Walk", 0.5f},
                   {nothing, 0.25f, "Walk", 0.75f},
                   {nothing, 0.25f, "Idle", 0.0f}}},
        GraphCase{"time_past_the_exit_carries_into_the_next_state",
                  {{trigger("Go"), 0.3f, "Walk", 0.3f},
                   {nothing, 0.3f, "Walk", 0.6f},
                   {nothing, 0.3f, "Walk", 0.9f},
                   {nothing, 0.3f, "Idle", 0.2f}}},
        GraphCase{"looping_exit_waits_for_the_next_pass",
                  {{nothing, 0.3f, "Idle", 0.3f},
                   {nothing, 0.3f, "Idle", 0.6f},
                   {flag("Run", true), 0.3f, "Idle", 0.9f},
                   {nothing, 0.3f, "Idle", 1.2f},
                   {nothing, 0.3f, "Run", 0.0f},
                   {flag("Run", false), 0.1f, "Idle", 0.1f}}},
        GraphCase{"integer_conditions",
                  {{level(2), 0.1f, "Idle", 0.1f},
                   {level(3), 0.1f, "High", 0.1f},
                   {level(2), 0.1f, "Idle", 0.1f}}},
        // A trigger that no transition of the current state tests stays set.
        GraphCase{"any_state_does_not_restart_itself",
                  {{trigger("Hit"), 0.1f, "Hurt", 0.2f},
                   {trigger("Hit"), 0.1f, "Hurt", 0.4f},
                   {nothing, 0.2f, "Hurt", 0.8f},
                   {nothing, 0.2f, "Hurt", 0.2f},  // back in Idle, the second "Hit" is taken
                   {nothing, 0.3f, "Hurt", 0.8f},
                   {nothing, 0.1f, "Idle", 0.0f}}},
        GraphCase{"a_state_without_clip_passes_through", {{level(-1), 0.1f, "Walk", 0.1f}}},
        GraphCase{"play_jumps_into_a_state",
                  {{[](Animator& a) { a.play("Walk", 0.5f); }, 0.1f, "Walk", 0.6f}}},
        GraphCase{"enabling_again_starts_over",
                  {{trigger("Go"), 0.1f, "Walk", 0.1f},
                   {[](Animator& a) {
                        // Set before the object is switched off, to show that parameters are reset
                        // as well as the state. Were "Run" still set, Idle would leave at its exit
                        // at 0.5; instead it reaches 0.6 two frames later.
                        a.setBool("Run", true);
                        a.object().setActive(false);
                        a.object().setActive(true);
                    },
                    0.1f, "Idle", 0.1f},
                   {nothing, 0.25f, "Idle", 0.35f},
                   {nothing, 0.25f, "Idle", 0.6f}}},
        GraphCase{"time_scale_zero_holds_a_scaled_graph",
                  {{[](Animator& a) {
                        // The trigger is set while the clock stands still. It is not lost: the
                        // next step restores the time scale and the graph moves to Walk without a
                        // new trigger.
                        a.engine().time().setTimeScale(0);
                        a.setTrigger("Go");
                    },
                    0.1f, "Idle", 0.0f},
                   {[](Animator& a) { a.engine().time().setTimeScale(1); }, 0.1f, "Walk", 0.1f}}}));

TEST_F(AnimTest, UnknownParametersWarnOnceAndChangeNothing) {
    Animator& a = animated(engine->createObject("Walker"), "Graph");
    // Starts after the graph is loaded, so the count below covers the parameter calls alone.
    LogCapture log;
    a.setTrigger("Jump");
    a.setTrigger("Jump");
    a.setBool("Go", true);  // a trigger, not a bool
    a.setBool("Go", true);
    EXPECT_FALSE(a.getBool("Go"));
    a.setInteger("Run", 5);
    engine->runFrame(0.1f);
    // Setting "Go" as a bool must not fire the trigger of that name, which would have led to Walk
    // within this frame.
    EXPECT_EQ(a.currentState(), "Idle");
    // Six calls use a wrong name or type, but they make three distinct complaints: "Jump" as
    // trigger, "Go" as bool and "Run" as int.
    EXPECT_EQ(log.count(LogLevel::Warning), 3) << log.text();
    EXPECT_TRUE(log.contains(LogLevel::Warning, "has no trigger \"Jump\""));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "has no bool \"Go\""));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "has no int \"Run\""));
    EXPECT_EQ(a.getInteger("Level"), 0);
}

TEST_F(AnimTest, AnAnimatorWithoutGraphWarnsAndStaysStill) {
    // Has to exist before the graph is set, since the failed load is logged at that point.
    LogCapture log;
    Animator& a = animated(engine->createObject("Plain"), "NoSuchGraph");
    a.setTrigger("Die");
    frames(3, 0.1f);
    // With no graph the state name is empty, and both the trigger and the frames pass without
    // effect.
    EXPECT_EQ(a.currentState(), "");
    EXPECT_TRUE(log.contains(LogLevel::Error, "animations/NoSuchGraph.json"));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "has no trigger \"Die\""));
}

}  // namespace
}  // namespace nl::test
