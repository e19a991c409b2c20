/*
 * Loads scenes with planted mistakes and checks that the log names the place of a mistake while
 * the rest of the scene still loads. The same recorder components then show how an index picks one
 * of several components of a type, both in scene references and in UI listeners. A file that
 * cannot be parsed is reported by line and column. The last test starts the game itself as a
 * separate process and reads its log, so it needs the built executable.
 */
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "core/CoreFixture.h"
#include "platform/ui/UIListener.h"
#include "support/CaseName.h"
#include "support/TempFolder.h"

namespace nl::test {
namespace {

// One row for each planted mistake. The fragment is searched for within the log text, so it may
// stop before the end of the message.
struct ContentError {
    const char* what;
    const char* fragment;  // file, object path and field as the author sees them
};
NL_CASE_PRINTS_AS(ContentError, what)

class ContentErrors : public CoreTest, public ::testing::WithParamInterface<ContentError> {};

// Each case loads the same scene afresh and looks for its own message, so one lost report fails
// one case and leaves the others standing.
TEST_P(ContentErrors, AreReportedWithFileObjectAndField) {
    LogCapture log;
    EXPECT_FALSE(engine->loadSceneNow("Errors")) << "problems make the load report them";
    // A refused scene also returns false, so the scene's name is what shows that this one was
    // loaded.
    ASSERT_EQ(engine->sceneName(), "Errors") << "and the scene is loaded all the same";
    EXPECT_TRUE(log.contains(LogLevel::Error, GetParam().fragment)) << log.text();
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Core, ContentErrors,
    ::testing::Values(
        ContentError{"unknown_type", "scenes/Errors.json: Root/Child: components[0]: unknown component type \"NoSuchBehaviour\""},
        ContentError{"unknown_field", "scenes/Errors.json: Root/Child: HookRecorder.colour: unknown field of HookRecorder"},
        ContentError{"wrong_type", "scenes/Errors.json: Root/Child: HookRecorder.counter: expected a number, found string"},
        ContentError{"dangling_reference", "scenes/Errors.json: Root/Child: HookRecorder.partner: reference \"Root/Nobody\""},
        ContentError{"unknown_enum_name", "scenes/Errors.json: Root/Child: RouteHolder.mood: unknown value \"Sleepy\""},
        ContentError{"nested_reference", "scenes/Errors.json: Root/Child: RouteHolder.route[0].marker: reference \"Gone\""},
        ContentError{"reference_to_one_of_several", "scenes/Errors.json: Root/Child: HookRecorder.buddy: the object \"Root/Pair\" holds 2 components of the field's type: name one with {\"path\": \"Root/Pair\", \"index\": n}"},
        ContentError{"index_past_the_last", "scenes/Errors.json: Root/Far: HookRecorder.buddy: the object \"Root/Pair\" has 2 components of the field's type, so no index 2"}));
// clang-format on

TEST_F(CoreTest, LoadGoesOnWithoutTheBadValues) {
    LogCapture log;
    EXPECT_FALSE(engine->loadSceneNow("Errors")) << "problems make the load report them";
    ASSERT_EQ(engine->sceneName(), "Errors") << "and the scene is loaded all the same";
    SceneObject* child = engine->find("Root/Child");
    ASSERT_NE(child, nullptr);
    auto* rec = child->getComponent<HookRecorder>();
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(rec->label, "ok");
    // The entry gave a string where a number belongs, so the field keeps its default of 0.
    EXPECT_EQ(rec->counter, 0);
    EXPECT_FALSE(rec->partner);
    auto* route = child->getComponent<RouteHolder>();
    ASSERT_NE(route, nullptr);
    // The route entry survives although its marker reference leads nowhere: one bad field does not
    // discard the element or its position.
    ASSERT_EQ(route->route.size(), 1u);
    EXPECT_EQ(route->route[0].at, (Vec2{1, 2}));
    EXPECT_EQ(route->mood, Mood::Calm);
    frames(2);  // and the scene runs
}

TEST_F(CoreTest, EveryComponentEntryMakesItsOwnAndReferencesPickOneByIndex) {
    LogCapture log;
    ASSERT_TRUE(engine->loadSceneNow("Several"));
    EXPECT_EQ(log.count(LogLevel::Error), 0) << log.text();
    // Collects labels in component order, so one comparison covers the number of recorders, their
    // order and their values.
    auto labels = [](SceneObject& o) {
        std::vector<std::string> out;
        for (HookRecorder* r : o.getComponents<HookRecorder>())
            out.push_back(r->label);
        return out;
    };
    SceneObject& stack = *engine->find("Stack");
    EXPECT_EQ(labels(stack), (std::vector<std::string>{"a", "b", "c"}));
    HookRecorder& pointer = *engine->find("Pointer")->getComponent<HookRecorder>();
    // Indices count from 0 among the components of the field's type, so index 2 is the recorder
    // labelled c.
    EXPECT_EQ(pointer.buddy.get(), stack.getComponents<HookRecorder>()[2]);
    EXPECT_EQ(pointer.typeInfo()->field("buddy")->dump(static_cast<const Component*>(&pointer)),
              nlohmann::json({{"path", "Stack"}, {"index", 2}}))
        << "the reference is written back the way it was given";

    // Placed from a template: the first entry sets the template's recorder, the second adds one.
    SceneObject& placed = *engine->find("Placed");
    EXPECT_EQ(labels(placed), (std::vector<std::string>{"first", "second"}));
    auto placedRecorders = placed.getComponents<HookRecorder>();
    EXPECT_EQ(placedRecorders[0]->partner.get(), engine->find("Placed/Glow"))
        << "what the entry leaves out keeps the template's value";
    EXPECT_EQ(placedRecorders[1]->buddy.get(),
              engine->find("Placed/Glow")->getComponent<HookRecorder>());

    // Cloning must keep all three recorders and their order, or references by index would mean
    // another component in the copy.
    SceneObject& copy = engine->clone(stack);
    EXPECT_EQ(labels(copy), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(CoreTest, AListenerNamesOneOfSeveralComponentsByIndex) {
    SceneObject& target = engine->createObject("Target");
    recorder(target, "first");
    HookRecorder& second = recorder(target, "second");
    // No index is given at first, and with two recorders on the target the listener reports that
    // it is ambiguous instead of settling on one.
    UIListener listener{&target, "HookRecorder", "Bump", {}};
    EXPECT_NE(listener.ambiguity().find("\"Target\" holds 2 components HookRecorder"),
              std::string::npos)
        << listener.ambiguity();
    listener.index = 1;
    EXPECT_EQ(listener.ambiguity(), "");
    EXPECT_TRUE(listener.call("test"));
    // Index 1 means the second recorder, whose counter goes from 0 to 1 through Bump.
    EXPECT_EQ(second.counter, 1);
    // With two recorders the valid indices are 0 and 1, so 2 is the first one past the end.
    listener.index = 2;
    EXPECT_EQ(listener.problem(), "\"Target\" has no component at index 2");
}

TEST_F(CoreTest, FileThatIsNotJsonIsReportedWithLineAndColumn) {
    LogCapture log;
    EXPECT_FALSE(engine->loadSceneNow("Broken"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "scenes/Broken.json:4:5: not valid JSON"))
        << log.text();
}

TEST(HeadlessRun, DemoSceneLogsItsRoutineAtTheRightFrames) {
    // The run gets its own data folder, which also takes the log, so it neither reads nor leaves
    // files in a player's folder.
    TempFolder data("nl-headless-demo");
    std::string out = data.file("headless-demo.log");
    std::string cmd = std::string(NL_GAME_EXE) +
                      " --headless --scene EngineDemo --frames 120 --data " + data.path() + " > " +
                      out + " 2>&1";
    // Checked before the log is read: a run that failed to start or ended with an error would
    // leave a log not worth searching.
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::ifstream in(out);
    std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A clone is due at frames 30, 60 and 90, and the spawner is done at 91, well within the 120
    // frames. The lines are looked up one by one, so their frame numbers are checked but not their
    // order in the log.
    for (const char* line :
         {"[DemoSpawner] first frame 1", "[DemoSpawner] frame 30: cloned Orb #1",
          "[DemoSpawner] frame 60: cloned Orb #2", "[DemoSpawner] frame 90: cloned Orb #3",
          "[DemoOrb] created Orb with its own glow", "[DemoSpawner] done at frame 91 with 3 orbs",
          "Finished 120 frames"})
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
}

}  // namespace
}  // namespace nl::test
