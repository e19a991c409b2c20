#include <cstdlib>
#include <fstream>

#include "core/CoreFixture.h"

namespace nl::test {
namespace {

struct ContentError {
    const char* what;
    const char* fragment;  // file, object path and field as the author sees them
};

class ContentErrors : public CoreTest, public ::testing::WithParamInterface<ContentError> {};

TEST_P(ContentErrors, AreReportedWithFileObjectAndField) {
    LogCapture log;
    ASSERT_TRUE(engine->loadSceneNow("Errors"));
    EXPECT_TRUE(log.contains(LogLevel::Error, GetParam().fragment)) << log.text();
}

INSTANTIATE_TEST_SUITE_P(
    Core, ContentErrors,
    ::testing::Values(
        ContentError{"unknown_type", "scenes/Errors.json: Root/Child: components[0]: unknown component type \"NoSuchBehaviour\""},
        ContentError{"unknown_field", "scenes/Errors.json: Root/Child: HookRecorder.colour: unknown field of HookRecorder"},
        ContentError{"wrong_type", "scenes/Errors.json: Root/Child: HookRecorder.counter: expected a number, found string"},
        ContentError{"dangling_reference", "scenes/Errors.json: Root/Child: HookRecorder.partner: reference \"Root/Nobody\""},
        ContentError{"unknown_enum_name", "scenes/Errors.json: Root/Child: RouteHolder.mood: unknown value \"Sleepy\""},
        ContentError{"nested_reference", "scenes/Errors.json: Root/Child: RouteHolder.route[0].marker: reference \"Gone\""}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(CoreTest, LoadGoesOnWithoutTheBadValues) {
    LogCapture log;
    ASSERT_TRUE(engine->loadSceneNow("Errors"));
    GameObject* child = engine->find("Root/Child");
    ASSERT_NE(child, nullptr);
    auto* rec = child->getComponent<HookRecorder>();
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(rec->label, "ok");
    EXPECT_EQ(rec->counter, 0);
    EXPECT_FALSE(rec->partner);
    auto* route = child->getComponent<RouteHolder>();
    ASSERT_NE(route, nullptr);
    ASSERT_EQ(route->route.size(), 1u);
    EXPECT_EQ(route->route[0].at, (Vec2{1, 2}));
    EXPECT_EQ(route->mood, Mood::Calm);
    frames(2);  // and the scene runs
}

TEST_F(CoreTest, FileThatIsNotJsonIsReportedWithLineAndColumn) {
    LogCapture log;
    EXPECT_FALSE(engine->loadSceneNow("Broken"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "scenes/Broken.json:4:5: not valid JSON")) << log.text();
}

TEST(HeadlessRun, DemoSceneLogsItsRoutineAtTheRightFrames) {
    std::string out = ::testing::TempDir() + "/headless-demo.log";
    std::string cmd = std::string(NL_GAME_EXE) + " --headless --scene EngineDemo --frames 120 --data " +
                      ::testing::TempDir() + " > " + out + " 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::ifstream in(out);
    std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const char* line : {"[DemoSpawner] first frame 1", "[DemoSpawner] frame 30: cloned Orb #1",
                             "[DemoSpawner] frame 60: cloned Orb #2", "[DemoSpawner] frame 90: cloned Orb #3",
                             "[DemoOrb] created Orb with its own glow", "[DemoSpawner] done at frame 91 with 3 orbs",
                             "Finished 120 frames"})
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
}

}  // namespace
}  // namespace nl::test
