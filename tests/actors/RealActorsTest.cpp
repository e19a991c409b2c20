#include <algorithm>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "actors/Dreamer.h"
#include "camera/CameraPan.h"
#include "game/GameTest.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "support/TempFolder.h"

namespace nl::test {
namespace {

namespace fs = std::filesystem;

// The game's content with one scene more: the small introduction scene under the name of the
// level that opens with the camera's introduction. Everything else is the real content, linked.
class RealActors : public GameTest {
protected:
    void SetUp() override {
        fs::create_directories(content_ / "scenes");
        fs::path real = NL_CONTENT_DIR;
        for (const auto& entry : fs::directory_iterator(real))
            if (entry.path().filename() != "scenes" &&
                entry.path().filename() != "build-order.json")
                fs::create_symlink(entry.path(), content_ / entry.path().filename());
        // In the build order, as a level is: a death reloads the level by its number.
        nlohmann::json order = nlohmann::json::parse(std::ifstream(real / "build-order.json"));
        order["scenes"].push_back("IntroDemo");
        if (std::find(order["scenes"].begin(), order["scenes"].end(), "1_SaveChild") ==
            order["scenes"].end())
            order["scenes"].push_back("1_SaveChild");
        std::ofstream(content_ / "build-order.json") << order.dump();
        // Every scene but the one the small dream stands in for, which gets a copy of its own:
        // copying onto a link would write through it into the real level.
        for (const auto& entry : fs::directory_iterator(real / "scenes"))
            if (entry.path().filename() != "1_SaveChild.json")
                fs::create_symlink(entry.path(), content_ / "scenes" / entry.path().filename());
        fs::copy_file(real / "scenes" / "IntroDemo.json", content_ / "scenes" / "1_SaveChild.json",
                      fs::copy_options::overwrite_existing);
        GameTest::SetUp();
    }
    std::string contentDir() const override { return content_.string(); }
    std::string firstScene() const override { return "IntroDemo"; }

    void open(const std::string& scene) {
        ASSERT_TRUE(engine->loadSceneNow(scene));
        start_ = engine->time().time();
    }
    double since() const { return engine->time().time() - start_; }
    bool worldRuns() const { return Player::ins && Player::ins->playerRb->simulated(); }
    CameraPan& director() const { return *Camera::main()->getComponent<CameraPan>(); }
    void tiltRight() { engine->system<Input>()->setAcceleration({1, 0, 0}); }

private:
    TempFolder contentFolder_{"nl-real-actors"};
    fs::path content_{contentFolder_.path()};
    double start_ = 0;
};

// The spawn animation lets the world go when it ends, one second in.
TEST_F(RealActors, TheSpawnReleasesTheWorldWhenItEnds) {
    steps(1);
    ASSERT_TRUE(Player::ins);
    EXPECT_FALSE(worldRuns());
    seconds(0.9f);
    EXPECT_FALSE(worldRuns()) << "still spawning";
    seconds(0.2f);
    EXPECT_TRUE(worldRuns());
}

// The level's first entry: on the player, over to the dreamer, out to the whole scene. The world
// and the player stay still all the while, however the phone is tilted and although the spawn
// animation ends after one second.
TEST_F(RealActors, TheIntroductionHoldsTheWorldUntilTheMapView) {
    open("1_SaveChild");
    steps(1);
    CameraPan& cam = director();
    Vec3 spawn = Player::ins->transform().position();
    float toDreamer = cam.delay_PanToDreamer, toMap = toDreamer + cam.delay_PanToMap;
    ASSERT_GT(toMap, 1.5f) << "the introduction outlasts the spawn";
    while (since() < toMap - 0.05) {
        tiltRight();
        steps(1);
        ASSERT_FALSE(worldRuns()) << "released at " << since() << " s";
        ASSERT_EQ(Player::ins->transform().position(), spawn) << since();
        auto expected = since() < toDreamer - 0.01 ? CameraPan::CameraMode::focusPlayer
                                                   : CameraPan::CameraMode::panToDreamer;
        if (std::abs(since() - toDreamer) > 0.02) {
            ASSERT_EQ(cam.cameraMode, expected) << since();
        }
    }
    seconds(0.1f);
    EXPECT_EQ(cam.cameraMode, CameraPan::CameraMode::panToMap);
    EXPECT_TRUE(worldRuns()) << "the map view lets the world go";
    tiltRight();
    seconds(0.5f);
    EXPECT_GT(Player::ins->transform().position().x, spawn.x + 0.5f) << "and the player flies";
}

// A restarted level shows no introduction: the spawn alone holds the world.
TEST_F(RealActors, ARestartedLevelIsHeldOnlyByTheSpawn) {
    GameManager::restarted = true;
    open("1_SaveChild");
    steps(1);
    seconds(1.1f);
    EXPECT_TRUE(worldRuns());
    EXPECT_EQ(director().cameraMode, CameraPan::CameraMode::panToMap);
}

// An enemy reaches the sleeping child: it dies once, the world stops, and its death animation
// (not a call from the test) reloads the level with a fresh dreamer.
TEST_F(RealActors, TheDreamersDeathAnimationReloadsTheLevel) {
    int loads = 0;
    engine->sceneLoaded.add([&](const std::string&, int) { ++loads; });
    seconds(1.1f);
    ASSERT_TRUE(worldRuns());
    Ref<Dreamer> dreamer = GameManager::ins->dreamer;
    ASSERT_TRUE(dreamer);
    SceneObject& enemy = engine->createObject("Enemy");
    enemy.setTag("Enemy");
    enemy.transform().setPosition(dreamer->transform().position() + Vec3{0, 0.55f, 0});
    enemy.addComponent<Body>().setGravityScale(0);
    enemy.addComponent<CircleCollider>().setRadius(0.3f);
    steps(2);
    ASSERT_FALSE(dreamer->isAlive);
    EXPECT_FALSE(worldRuns()) << "the death stops the world";
    EXPECT_EQ(vibrations(), 1);
    seconds(1.4f);
    EXPECT_EQ(loads, 0) << "the death animation plays first";
    EXPECT_TRUE(dreamer);
    seconds(0.5f);
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(dreamer) << "the level was reloaded";
    steps(1);
    ASSERT_TRUE(GameManager::ins->dreamer);
    EXPECT_TRUE(GameManager::ins->dreamer->isAlive);
    EXPECT_EQ(engine->sceneName(), "IntroDemo");
    EXPECT_EQ(GameManager::ins->DieTimes, 1);
}

}  // namespace
}  // namespace nl::test
