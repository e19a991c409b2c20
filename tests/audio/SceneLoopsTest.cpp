#include <functional>
#include <string>
#include <vector>

#include "audio/AudioFixture.h"

namespace nl::test {
namespace {

using Clips = std::vector<std::string>;

// Scenes one after another, each step what a scene does: "Hands" starts "handsbg" (clip "loopy")
// as its own loop, "Map" starts "vingette" (clip "loopy2") as its own, "Quiet" starts none. The
// scenes have no destroy hooks of their own: whatever stops a loop is the one rule of the sound
// player.
struct LoopCase {
    const char* name;
    std::function<void(Engine&)> play;
    Clips playingAfter;  // once the last scene of the case is left for "Quiet"
    Clips playingAlongTheWay;
};
void PrintTo(const LoopCase& c, std::ostream* os) {
    *os << c.name;
}

class SceneLoops : public AudioTest, public ::testing::WithParamInterface<LoopCase> {};

// What the cases do, as the scenes and the start menu do it.
struct SceneSteps {
    static void enter(Engine& e, const char* scene) {
        e.loadScene(scene);
        for (int i = 0; i < 3; ++i)
            e.runFrame(1.0f / 60);
    }
    static void menuMusic() { AudioManager::instance->PlayAcrossScenes("vingette"); }
};

TEST_P(SceneLoops, LeavingASceneStopsTheLoopsItStarted) {
    ASSERT_TRUE(engine->loadSceneNow("Quiet"));
    frames(2);
    GetParam().play(*engine);
    EXPECT_EQ(recorder->playingClips(), GetParam().playingAlongTheWay);
    SceneSteps::enter(*engine, "Quiet");
    EXPECT_EQ(recorder->playingClips(), GetParam().playingAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Audio, SceneLoops,
    ::testing::Values(
        LoopCase{"a_scenes_loop", [](Engine& e) { SceneSteps::enter(e, "Hands"); }, {}, {"loopy"}},
        LoopCase{"the_same_scene_again",
                 [](Engine& e) {
                     SceneSteps::enter(e, "Hands");
                     AudioManager::instance->Play("vingette", true);  // a loop of the moment
                     SceneSteps::enter(e, "Hands");
                 },
                 {},
                 {"loopy"}},
        LoopCase{"a_single_play_is_left_to_end",
                 [](Engine&) { AudioManager::instance->PlayNamed("x"); },
                 {"tone"},
                 {"tone"}},
        LoopCase{"menu_music_through_quiet_scenes",
                 [](Engine& e) {
                     SceneSteps::menuMusic();
                     SceneSteps::enter(e, "Quiet");
                 },
                 {"loopy2"},
                 {"loopy2"}},
        LoopCase{"menu_music_ends_with_a_scene_of_its_own_music",
                 [](Engine& e) {
                     SceneSteps::menuMusic();
                     SceneSteps::enter(e, "Hands");
                 },
                 {},
                 {"loopy2", "loopy"}},
        LoopCase{"menu_music_taken_over_by_a_scene",
                 [](Engine& e) {
                     SceneSteps::menuMusic();
                     SceneSteps::enter(e, "Map");
                 },
                 {},
                 {"loopy2"}},
        LoopCase{"menu_music_stopped_and_played_as_the_scenes_own",
                 [](Engine&) {
                     SceneSteps::menuMusic();
                     AudioManager::instance->StopPlaying("vingette");
                     AudioManager::instance->Play("vingette", true);
                 },
                 {},
                 {"loopy2"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nl::test
