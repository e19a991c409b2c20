#include <algorithm>
#include <functional>

#include "core/CoreFixture.h"

namespace nl::test {
namespace {

// One link of a chain of objects that each queue more work of the phase they are in: the first
// frame of a link makes the next link, the destruction of a link destroys the next one.
class ChainLink : public Behaviour {
public:
    int linksToMake = 0;
    Ref<SceneObject> next;

    static void describe(Describe<ChainLink>&) {}
    static ChainLink& make(Engine& engine, int linksToMake) {
        auto& link = engine.createObject("Link").addComponent<ChainLink>();
        link.linksToMake = linksToMake;
        return link;
    }
    void onFirstFrame() override {
        note("first");
        if (linksToMake > 0) make(engine(), linksToMake - 1);
    }
    void onDestroy() override {
        note("destroy");
        if (SceneObject* n = next.get()) engine().destroy(*n);
    }
};

long count(const std::string& entry) {
    return std::count(journal().begin(), journal().end(), entry);
}

struct RoundsCase {
    const char* name;
    const char* entry;    // what each link notes when its work runs
    const char* warning;  // what the engine says when it stops early
    std::function<void(Engine&, int links)> start;
};

class HookRounds : public CoreTest, public ::testing::WithParamInterface<RoundsCase> {};

// A runaway chain cannot hang the frame: the engine runs as many rounds as it allows, says so,
// and carries on with the rest in the next frame; a chain that fits is done in one frame, quietly.
TEST_P(HookRounds, WorkBeyondTheLastRoundWaitsForTheNextFrameWithOneWarning) {
    const RoundsCase& c = GetParam();
    constexpr int kRounds = Engine::kMaxHookRounds;
    ASSERT_TRUE(engine->loadSceneNow("Hooks"));
    frames(1);
    for (int links : {kRounds, kRounds + 5}) {
        SCOPED_TRACE(links);
        journal().clear();
        LogCapture log;
        c.start(*engine, links);
        frames(1);
        EXPECT_EQ(count(c.entry), kRounds);
        bool tooLong = links > kRounds;
        EXPECT_EQ(log.count(LogLevel::Warning), tooLong ? 1 : 0) << log.text();
        EXPECT_EQ(log.contains(LogLevel::Warning, c.warning), tooLong);
        log.clear();
        frames(1);
        EXPECT_EQ(count(c.entry), links);
        EXPECT_EQ(log.count(LogLevel::Warning), 0) << log.text();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Core, HookRounds,
    ::testing::Values(
        // The first link's first frame makes the second link, whose first frame is the next round.
        RoundsCase{"first_frame_hooks", "first",
                   "the rest waits for the next frame (behaviours left: 1)",
                   [](Engine& e, int links) { ChainLink::make(e, links - 1); }},
        // Destroying the first link destroys the second in the next round, and so on.
        RoundsCase{"destroy_hooks", "destroy",
                   "the rest waits for the next frame (objects left: 1, components left: 0)",
                   [](Engine& e, int links) {
                       std::vector<ChainLink*> chain;
                       for (int i = 0; i < links; ++i)
                           chain.push_back(&ChainLink::make(e, 0));
                       for (int i = 0; i + 1 < links; ++i)
                           chain[static_cast<std::size_t>(i)]->next =
                               &chain[static_cast<std::size_t>(i) + 1]->object();
                       e.destroy(chain.front()->object());
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nl::test
