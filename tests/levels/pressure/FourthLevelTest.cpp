#include <filesystem>
#include <fstream>
#include <random>

#include <nlohmann/json.hpp>

#include "core/LevelManager.h"
#include "core/SaveGameData.h"
#include "levels/pressure/HealthyCycleLevelManager.h"
#include "levels/pressure/WavesFixture.h"
#include "platform/core/TypeRegistry.h"

namespace nl::test {

// The level manager of the test's fourth dream: it only tells the game manager it runs the scene.
class HouseTestLevelManager : public LevelManager {
public:
    static void describe(Describe<HouseTestLevelManager>& d) { d.inherit<LevelManager>(); }
    void onCreate() override { SetBaseInstance(); }
    void onFirstFrame() override {
        if (GameManager* gm = GameManager::ins.get()) gm->LevelManager = &object();
    }
};

NL_COMPONENT(HouseTestLevelManager);

namespace {

namespace fs = std::filesystem;

// The game's content with one level more in the pressure house: one entry in the house hierarchy
// (scene, level manager, title), the level's scene file and its line in the build order.
fs::path contentWithAFourthLevel() {
    fs::path real = NL_CONTENT_DIR;
    fs::path dir = fs::path(::testing::TempDir()) /
                   ("nl-fourth-level-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir / "templates");
    fs::create_directories(dir / "scenes");
    for (const auto& e : fs::directory_iterator(real))
        if (!e.is_directory() ||
            (e.path().filename() != "templates" && e.path().filename() != "scenes"))
            if (e.path().filename() != "build-order.json")
                fs::create_symlink(e.path(), dir / e.path().filename());
    for (const char* folder : {"templates", "scenes"})
        for (const auto& e : fs::directory_iterator(real / folder))
            if (e.path().filename() != "GameManager.json")
                fs::create_symlink(e.path(), dir / folder / e.path().filename());
    fs::copy_file(fs::path(NL_TEST_DATA) / "house" / "P4_Lullaby.json",
                  dir / "scenes" / "P4_Lullaby.json");

    nlohmann::json gm = nlohmann::json::parse(std::ifstream(real / "templates/GameManager.json"));
    gm["components"][0]["houseHierarchy"][0]["levels"].push_back(
        {{"levelSceneName", "P4_Lullaby"},
         {"levelManagerName", "PressureLevelManager4"},
         {"title", "The lullaby plays on"}});
    std::ofstream(dir / "templates/GameManager.json") << gm.dump();
    nlohmann::json order = nlohmann::json::parse(std::ifstream(real / "build-order.json"));
    order["scenes"].push_back("P4_Lullaby");
    std::ofstream(dir / "build-order.json") << order.dump();
    return dir;
}

class FourthLevel : public WavesTest {
protected:
    std::string contentDir() const override { return content_.string(); }
    std::string firstScene() const override { return "0_BedRoom"; }
    void SetUp() override {
        content_ = contentWithAFourthLevel();
        HealthyCycleLevelManager::waveIndex = 0;
        WavesTest::SetUp();
    }
    void TearDown() override {
        WavesTest::TearDown();
        HealthyCycleLevelManager::waveIndex = 0;
        fs::remove_all(content_);
    }
    GameManager& gm() const { return *GameManager::ins; }
    // Wins the level of that manager once it runs, and reads the panel's title.
    std::string win(const std::string& levelManager) {
        bool running = runUntil(
            [&] { return gm().LevelManager && gm().LevelManager->name() == levelManager; }, 3);
        EXPECT_TRUE(running) << levelManager;
        if (!running) return {};
        frames(2);
        gm().LEVELCOMPLETE();
        return text("GameManager/NextLvlCanvas/Panel/Title/Text");
    }
    void goOn(const char* next) {
        click("GameManager/NextLvlCanvas/Panel/Buttons/Next");
        ASSERT_TRUE(runUntil([&] { return inScene(next); }, 3)) << next;
        frame();
    }

    fs::path content_;
};

// The house is played from its bedroom through all four dreams, each leading to the next with its
// own title, the fourth back to the bedroom, which now counts the house as cleared.
TEST_F(FourthLevel, AHouseRoutesThroughALevelAddedInContent) {
    ASSERT_EQ(gm().houseHierarchy.at(0).levels.size(), 4u);
    enterFromTheBedroom();
    struct Step {
        const char* manager;
        const char* title;
        const char* next;
    } steps[] = {{"PressureLevelManager1", "The pressure eases", "P2_Underwater"},
                 {"PressureLevelManager2", "The water drains away", "P3_Balance"},
                 {"PressureLevelManager3", "The plank holds level", "P4_Lullaby"},
                 {"PressureLevelManager4", "The lullaby plays on", "0_BedRoom"}};
    for (const Step& s : steps) {
        EXPECT_EQ(win(s.manager), s.title);
        EXPECT_EQ(gm().sceneToLoad, s.next);
        goOn(s.next);
    }
    EXPECT_EQ(gm().GetVignetteData("House2_Pressure")->miniLevel, 4);
    EXPECT_EQ(gm().GetVignetteHouseLockState("House2_Pressure"), 2) << "the house is cleared";
    ASSERT_TRUE(runUntil([&] { return engine->find("OpenWindow") != nullptr; }, 1))
        << "the cleared bedroom opens its window";
}

}  // namespace
}  // namespace nl::test
