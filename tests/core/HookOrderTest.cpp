/*
 * Pins down the order in which behaviours hear their hooks, and when scene loads asked for from a
 * hook, from outside a frame or in the background take effect. The order checks load a scene whose
 * recorders write to the shared journal, advance it with frames() and compare the journal with an
 * exact list. The journal grows until it is cleared, so a test clears it just before the frames it
 * wants to judge. The load tests look at the engine's scene name, the log or the load's own handle
 * instead.
 */
#include <functional>

#include "core/CoreFixture.h"
#include "support/CaseName.h"

namespace nl::test {
namespace {

using Journal = std::vector<std::string>;

// One action taken by A in its second frame, with the exact journal of that frame and of the one
// after. The third frame is listed because some effects, such as the first hooks of new objects,
// show only there.
struct HookCase {
    const char* name;
    std::function<void(HookRecorder& a)> actionInSecondFrame;  // run from A's frame hook on frame 2
    Journal frameTwo;
    Journal frameThree;
};
NL_CASE_PRINTS_ITS_NAME(HookCase)

class HookOrder : public CoreTest, public ::testing::WithParamInterface<HookCase> {};

TEST_P(HookOrder, HooksRunInFrameOrder) {
    const HookCase& c = GetParam();
    ASSERT_TRUE(engine->loadSceneNow("Hooks"));
    // Loading at once creates and enables object by object, A fully before B, without any frame.
    // The first hooks are still owed and come at the start of the first frame.
    EXPECT_EQ(journal(), (Journal{"A:create", "A:enable", "B:create", "B:enable"}));
    journal().clear();
    frames(1);
    EXPECT_EQ(journal(), (Journal{"A:first", "B:first", "A:frame", "B:frame", "A:late", "B:late"}));

    auto* a = engine->find("A")->getComponent<HookRecorder>();
    a->onFrameDo = [&](HookRecorder& self) {
        self.onFrameDo = nullptr;
        c.actionInSecondFrame(self);
    };
    journal().clear();
    frames(1);
    EXPECT_EQ(journal(), c.frameTwo);
    journal().clear();
    frames(1);
    EXPECT_EQ(journal(), c.frameThree);
}

// The lists show three timings. Create, enable and disable run inside the call that causes them,
// so they land between A:frame and B:frame. First hooks wait for the start of the next frame.
// Destruction waits until after the late pass, but a doomed object hears no further frame or late
// hook in the meantime.
INSTANTIATE_TEST_SUITE_P(
    Core, HookOrder,
    ::testing::Values(HookCase{"nothing",
                               [](HookRecorder&) {},
                               {"A:frame", "B:frame", "A:late", "B:late"},
                               {"A:frame", "B:frame", "A:late", "B:late"}},
                      HookCase{"clone_in_frame_hook",
                               [](HookRecorder& a) {
                                   // The clone is created and enabled inside this call, yet gets
                                   // no frame or late hook in the frame it was born in. In the
                                   // next frame its first hooks precede even A:frame, while its
                                   // frame and late hooks follow those of the older objects.
                                   a.engine().cloneTemplate("orb", Vec3{5, 0, 0});
                               },
                               {"A:frame", "orb:create", "orb:enable", "glow:create", "glow:enable",
                                "B:frame", "A:late", "B:late"},
                               {"orb:first", "glow:first", "A:frame", "B:frame", "orb:frame",
                                "glow:frame", "A:late", "B:late", "orb:late", "glow:late"}},
                      HookCase{"activated_later",
                               [](HookRecorder& a) { a.partner->setActive(true); },
                               {"A:frame", "Sleeper:create", "Sleeper:enable", "B:frame", "A:late",
                                "B:late"},
                               {"Sleeper:first", "A:frame", "B:frame", "Sleeper:frame", "A:late",
                                "B:late", "Sleeper:late"}},
                      HookCase{"deactivated_and_reactivated",
                               [](HookRecorder& a) {
                                   // Switching B off and on again within one hook gives one
                                   // disable and one enable. B keeps its place and still hears
                                   // this frame, and neither create nor first is repeated.
                                   SceneObject* b = a.engine().find("B");
                                   b->setActive(false);
                                   b->setActive(true);
                               },
                               {"A:frame", "B:disable", "B:enable", "B:frame", "A:late", "B:late"},
                               {"A:frame", "B:frame", "A:late", "B:late"}},
                      HookCase{"destroyed_in_hook",
                               [](HookRecorder& a) { a.engine().destroy(*a.engine().find("B")); },
                               {"A:frame", "A:late", "B:disable", "B:destroy"},
                               {"A:frame", "A:late"}},
                      HookCase{"destroys_itself",
                               [](HookRecorder& a) { a.engine().destroy(a.object()); },
                               {"A:frame", "B:frame", "B:late", "A:disable", "A:destroy"},
                               {"B:frame", "B:late"}}));

// A load asked for in the middle of a frame must not pull the scene away from hooks that have yet
// to run.
TEST_F(CoreTest, SceneLoadRequestedInFrameHookHappensAtEndOfFrame) {
    ASSERT_TRUE(engine->loadSceneNow("Hooks"));
    frames(1);
    auto* a = engine->find("A")->getComponent<HookRecorder>();
    a->onFrameDo = [](HookRecorder& self) {
        self.onFrameDo = nullptr;
        self.engine().loadScene("Next");
    };
    journal().clear();
    frames(1);
    // The rest of the frame runs on the old scene; then it is left and the new one created.
    EXPECT_EQ(journal(), (Journal{"A:frame", "B:frame", "A:late", "B:late", "A:disable",
                                  "A:destroy", "B:disable", "B:destroy", "N:create", "N:enable"}));
    EXPECT_EQ(engine->sceneName(), "Next");
    // Scenes are numbered from 0: loadScene(0) in the next test loads Hooks, and Next is 1.
    EXPECT_EQ(engine->sceneIndex(), 1);
    EXPECT_EQ(engine->find("A"), nullptr);
    journal().clear();
    frames(1);
    // The new scene was created at the end of the previous frame, so its first hook falls in this
    // one.
    EXPECT_EQ(journal(), (Journal{"N:first", "N:frame", "N:late"}));
}

// An object marked to be kept lives through two scene changes as the same object, not as a copy
// made anew.
TEST_F(CoreTest, KeptObjectSurvivesLoadsWithoutSecondCreation) {
    ASSERT_TRUE(engine->loadSceneNow("Kept"));
    SceneObject* keeper = engine->find("Keeper");
    Ref<SceneObject> kept = keeper;
    engine->keepAcrossLoads(*keeper);
    frames(1);
    std::vector<std::pair<std::string, int>> loads;
    // Added after the first load, so the list holds just the two loads below.
    engine->sceneLoaded.add([&](const std::string& n, int i) { loads.emplace_back(n, i); });
    journal().clear();
    engine->loadScene("Next");
    frames(1);
    engine->loadScene(0);
    frames(1);
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->isPersistent());
    // Keeper was created before the journal was cleared, so a create or first entry here would
    // mean that a load had started it again. The two frame entries are one for each frame run
    // since then.
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "Keeper:create"), 0);
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "Keeper:first"), 0);
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "Keeper:frame"), 2);
    EXPECT_EQ(loads, (std::vector<std::pair<std::string, int>>{{"Next", 1}, {"Hooks", 0}}));
    EXPECT_EQ(engine->sceneCount(), 5);
}

// A bad request, by name or by number, leaves the current scene running and puts what was asked
// for in the error log. 42 is out of range, as this content has five scenes.
TEST_F(CoreTest, MissingSceneIsReportedAndNothingChanges) {
    ASSERT_TRUE(engine->loadSceneNow("Hooks"));
    LogCapture log;
    engine->loadScene("Nowhere");
    engine->loadScene(42);
    frames(1);
    EXPECT_EQ(engine->sceneName(), "Hooks");
    EXPECT_TRUE(log.contains(LogLevel::Error, "\"Nowhere\""));
    EXPECT_TRUE(log.contains(LogLevel::Error, "42"));
}

TEST_F(CoreTest, BackgroundLoadReportsProgressAndWaitsForActivation) {
    ASSERT_TRUE(engine->loadSceneNow("Hooks"));
    auto op = engine->loadSceneInBackground("Next");
    // Held back before the first frame runs, so the load cannot replace the scene before the test
    // has seen it waiting.
    op->allowBuild = false;
    EXPECT_FLOAT_EQ(op->progress(), 0.0f);
    frames(3);
    // However many frames pass, progress stops at 0.9 while building is not allowed, and the old
    // scene stays current. The last tenth comes with the switch to the new scene.
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(engine->sceneName(), "Hooks");
    op->allowBuild = true;
    frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(engine->sceneName(), "Next");
}

// Of two requests the later one decides the scene. The overtaken background load ends as done and
// cancelled together, so code that waits for isDone() is released and must ask cancelled() to know
// whether its scene came.
TEST_F(CoreTest, TheLatestLoadRequestWinsOverAPendingBackgroundLoad) {
    struct Case {
        const char* name;
        std::function<void(Engine&)> request;
    } cases[] = {{"a load", [](Engine& e) { e.loadScene("Kept"); }},
                 {"another background load", [](Engine& e) { e.loadSceneInBackground("Kept"); }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases share one engine, so the second has to come back from Kept first.
        ASSERT_TRUE(engine->loadSceneNow("Hooks"));
        auto op = engine->loadSceneInBackground("Next");
        frames(1);
        c.request(*engine);
        // Enough frames for a background load to finish, and for the overtaken load of Next to
        // show itself if it were still alive.
        frames(4);
        EXPECT_EQ(engine->sceneName(), "Kept");
        EXPECT_TRUE(op->isDone());
        EXPECT_TRUE(op->cancelled());
    }
}

}  // namespace
}  // namespace nl::test
