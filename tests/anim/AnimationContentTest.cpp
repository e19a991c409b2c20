/*
 * Checks how faults in animation content are reported, and what still works beside them. The
 * parameterised test parses small broken graphs from inline JSON and looks for the place and
 * reason in the collected reports. The other two tests use the content folder that AnimTest sets:
 * one runs the whole content check and compares its warnings with a list, the other plays a scene
 * to see that a curve with an index reaches the right component.
 */
#include <string>
#include <vector>

#include "anim/AnimFixture.h"
#include "platform/anim/AnimatorGraph.h"
#include "platform/core/ContentCheck.h"
#include "support/CaseName.h"

namespace nl::test {
namespace {

struct BrokenGraph {
    const char* name;
    const char* json;
    const char* message;  // part of the report
    // False means that parse returns null, as for an empty list of states. The other rows still
    // yield a graph although something in it was reported.
    bool usable;          // the rest of the graph still loads
};
NL_CASE_PRINTS_ITS_NAME(BrokenGraph)

class BrokenGraphs : public ::testing::TestWithParam<BrokenGraph> {};

TEST_P(BrokenGraphs, AreReportedWithTheirPlace) {
    const BrokenGraph& c = GetParam();
    std::vector<std::string> reports;
    auto graph =
        AnimatorGraph::parse("Broken", "animations/Broken.json", nlohmann::json::parse(c.json),
                             [&](const std::string& where, const std::string& what) {
                                 // Place and reason are joined with ": " so that an expected text
                                 // can span both, as in "states[0].transitions[0].to: no state
                                 // "B"". A row therefore pins the path to the fault as well as the
                                 // wording.
                                 reports.push_back(where + ": " + what);
                             });
    EXPECT_EQ(graph != nullptr, c.usable);
    std::string all;
    for (auto& r : reports)
        all += r + "\n";
    // Searching the joined reports lets a row pass when its fault also causes further reports. The
    // full text is printed on failure.
    EXPECT_NE(all.find(c.message), std::string::npos) << all;
}

// Rows hold one fault apiece in an otherwise minimal graph, so the expected report can be traced
// to it. In "mixed_keys" the first key is the number 1 and the second the string "x", so the
// report names keys[1], the one that departs from the kind set before it. In "keys_past_the_end"
// an event at 1 lies beyond the stated length of 0.5.
INSTANTIATE_TEST_SUITE_P(
    Anim, BrokenGraphs,
    ::testing::Values(
        BrokenGraph{"no_states", R"({"states": []})", "needs a list of states", false},
        BrokenGraph{"unknown_target",
                    R"({"states": [{"name": "A", "transitions": [{"to": "B", "exitTime": 1}]}]})",
                    "states[0].transitions[0].to: no state \"B\"", true},
        BrokenGraph{"unknown_parameter",
                    R"({"states": [{"name": "A", "transitions": [{"to": "A", "when": ["Go"]}]}]})",
                    "when[0]: no parameter \"Go\"", true},
        BrokenGraph{"int_tested_as_flag",
                    R"({"parameters": {"N": "int"},
                        "states": [{"name": "A", "transitions": [{"to": "A", "when": ["N"]}]}]})",
                    "does not fit the parameter \"N\"", true},
        BrokenGraph{"trigger_tested_as_false",
                    R"({"parameters": {"T": "trigger"},
                        "states": [{"name": "A", "transitions": [{"to": "A", "when": ["!T"]}]}]})",
                    "does not fit the parameter \"T\"", true},
        BrokenGraph{"transition_that_never_ends",
                    R"({"states": [{"name": "A"}], "anyState": [{"to": "A"}]})",
                    "anyState[0]: a transition needs conditions, an exit time or both", true},
        BrokenGraph{"unknown_parameter_type",
                    R"({"parameters": {"P": "float"}, "states": [{"name": "A"}]})",
                    "parameters.P: the type must be", true},
        BrokenGraph{"unknown_clip", R"({"states": [{"name": "A", "clip": "none"}]})",
                    "states[0].clip: no clip \"none\"", true},
        BrokenGraph{"mixed_keys",
                    R"({"clips": {"c": {"curves": [{"component": "transform", "field": "rotation",
                        "keys": [[0, 1], [1, "x"]]}]}}, "states": [{"name": "A", "clip": "c"}]})",
                    "clips.c.curves[0].keys[1]: every key of a curve needs the same kind", true},
        BrokenGraph{"no_such_transform_field",
                    R"({"clips": {"c": {"curves": [{"component": "transform", "field": "colour",
                        "keys": [[0, 1]]}]}}, "states": [{"name": "A", "clip": "c"}]})",
                    "is no transform property", true},
        BrokenGraph{
            "event_without_operation",
            R"({"clips": {"c": {"events": [{"time": 1}]}}, "states": [{"name": "A", "clip": "c"}]})",
            "clips.c.events[0]: an event needs", true},
        BrokenGraph{"keys_past_the_end",
                    R"({"clips": {"c": {"length": 0.5, "events": [{"time": 1, "operation": "X"}]}},
                        "states": [{"name": "A", "clip": "c"}]})",
                    "clips.c.length: keys or events lie past", true}));

TEST_F(AnimTest, ContentCheckReportsEventsAndCurvesThatFindNothing) {
    LogCapture log;
    int problems = ContentCheck::run(*engine);
    // Seven is the number of entries in the list below. Count and list work together: a lost
    // warning fails the list, an extra problem fails the count, so new faulty content in this
    // folder needs both changed.
    EXPECT_EQ(problems, 7) << log.text();
    const char* expected[] = {
        "NoReceiver: Animator: animations/Checked.json, clip \"only\": an event calls \"Mark\"",
        "NoReceiver: Animator: animations/Checked.json, clip \"only\": an event calls \"Count\"",
        "NoBody: Animator: animations/Checked.json, clip \"only\": the curve of "
        "AnimTestSprite.color.a on \"Body\": there is no child \"Body\"",
        "WrongArgument: Animator: animations/WrongArgument.json, clip \"only\": the event calling "
        "\"Mark\" does not give the argument it takes",
        "NoGraph: Animator: names no \"graph\"",
        "Stranded: Animator: graph \"Stranded\" (animations/Stranded.json): the state "
        "\"Lost\" cannot be reached: no transition leads to it from \"Idle\"",
        "TwoBodies: Animator: animations/Checked.json, clip \"only\": the curve of "
        "AnimTestSprite.color.a on \"Body\": \"TwoBodies/Body\" holds 2 AnimTestSprite "
        "components: name one with \"index\""};
    for (const char* e : expected)
        EXPECT_TRUE(log.contains(LogLevel::Warning, e)) << e;
    // These two objects are the counterexamples: a sound setup, and two sprites on one child told
    // apart by an index, must not be named in the log.
    EXPECT_FALSE(log.contains("Good:"));
    EXPECT_FALSE(log.contains("Picked:"));
}

TEST_F(AnimTest, ACurveWithAnIndexAnimatesThatOneOfSeveralComponents) {
    ASSERT_TRUE(engine->loadSceneNow("Checked"));
    // Thirty frames of 1/60 second bring the clip to half a second, where the keyed alpha is about
    // 0.5.
    frames(30, 1.0f / 60.0f);
    auto sprites = engine->find("Picked/Body")->getComponents<AnimTestSprite>();
    ASSERT_EQ(sprites.size(), 2u);
    // The sprite without the curve keeps its alpha of 1, which shows that the index picks one
    // component instead of writing to both.
    EXPECT_FLOAT_EQ(sprites[0]->color.a, 1.0f);
    EXPECT_NEAR(sprites[1]->color.a, 0.5f, 0.05f);
}

}  // namespace
}  // namespace nl::test
