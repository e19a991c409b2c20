#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "autoplay/BedroomPlan.h"
#include "autoplay/CavePlan.h"
#include "autoplay/EndingPlan.h"
#include "autoplay/FreshStart.h"
#include "autoplay/MapPlan.h"
#include "autoplay/MenuPlan.h"
#include "autoplay/ScenePlans.h"
#include "game/WholeGame.h"

namespace nl::test {
namespace {

// The plans the pilot finds in the game's own scenes, each opened as the game opens it, with the
// game manager of the first scene.
class ScenePlansOfTheGame : public WholeGame {
protected:
    void TearDown() override {
        WholeGame::TearDown();
        FreshStart::forgetLevelProgress();
    }
    // The plan the pilot gets for the scene: looked for once the load at the end of a frame is
    // done, before the scene's first frame, as the pilot looks.
    std::unique_ptr<ScenePlan> planOnOpening(const std::string& scene) {
        engine->loadScene(scene);
        frame();
        EXPECT_EQ(engine->sceneName(), scene);
        return ScenePlans::planFor(*engine);
    }
    // Each house's bedroom and levels, and the stops of a loop that are not a house's.
    std::vector<std::string> scenesOfALoop() const {
        std::vector<std::string> scenes = {"MainMenu", "TiltOnboarding", "Vignette", "EndingScene"};
        for (const House& house : gm().houseHierarchy) {
            scenes.push_back(house.bedroomSceneName);
            for (const Level& level : house.levels)
                scenes.push_back(level.levelSceneName);
        }
        return scenes;
    }
};

TEST_F(ScenePlansOfTheGame, EveryStopOfALoopHasItsPlan) {
    frame();
    ASSERT_FALSE(gm().houseHierarchy.empty());
    const std::map<std::string, std::type_index> expected = {
        {"MainMenu", typeid(MenuPlan)},     {"Vignette", typeid(MapPlan)},
        {"0_BedRoom", typeid(BedroomPlan)}, {"0_Bedroom", typeid(BedroomPlan)},
        {"2_HandsCave", typeid(CavePlan)},  {"EndingScene", typeid(EndingPlan)}};
    std::size_t typed = 0;
    for (const std::string& scene : scenesOfALoop()) {
        SCOPED_TRACE(scene);
        std::unique_ptr<ScenePlan> plan = planOnOpening(scene);
        ASSERT_NE(plan, nullptr) << "no plan plays it";
        const ScenePlan& played = *plan;
        if (auto it = expected.find(scene); it != expected.end()) {
            EXPECT_EQ(std::type_index(typeid(played)), it->second);
            ++typed;
        }
    }
    EXPECT_EQ(typed, expected.size()) << "a scene of the table is no longer on the way";
}

// The demos and the trials hold no plan's marker; the exam walls' level manager is one no plan
// plays, so a plan that claimed every level manager would show here.
TEST_F(ScenePlansOfTheGame, AScenePlayedByNoPlanGetsNone) {
    for (const char* scene : {"StarTrial", "EngineDemo", "ExamWalls"}) {
        SCOPED_TRACE(scene);
        EXPECT_EQ(planOnOpening(scene), nullptr);
    }
}

}  // namespace
}  // namespace nl::test
