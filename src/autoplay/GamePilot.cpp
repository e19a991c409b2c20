#include "autoplay/GamePilot.h"

#include <functional>
#include <map>

#include "autoplay/BedroomPlan.h"
#include "autoplay/EndingPlan.h"
#include "autoplay/MapPlan.h"
#include "autoplay/MenuPlan.h"
#include "core/GameManager.h"
#include "platform/core/Engine.h"

namespace nl {

namespace {

[[maybe_unused]] const bool kInstalled = [] {
    InputPilot::autoplay() = [] { return std::make_unique<GamePilot>(); };
    return true;
}();

constexpr int kCanvasSettle = 90;  // frames the next-level canvas shows before the tap

template <typename Plan>
std::unique_ptr<ScenePlan> make() {
    return std::make_unique<Plan>();
}

}  // namespace

std::unique_ptr<ScenePlan> GamePilot::planFor(const std::string& scene) {
    static const std::map<std::string, std::function<std::unique_ptr<ScenePlan>()>> plans = {
        {"MainMenu", make<MenuPlan>},      {"Vignette", make<MapPlan>},
        {"0_BedRoom", make<BedroomPlan>},  {"0_Bedroom", make<BedroomPlan>},
        {"EndingScene", make<EndingPlan>},
    };
    auto it = plans.find(scene);
    return it == plans.end() ? nullptr : it->second();
}

void GamePilot::beforeFrame(Input& input) {
    Engine* engine = Engine::current();
    if (!engine) return;
    if (!hand_) hand_.emplace(*engine, input);
    hand_->beginFrame();
    if (engine->sceneName() != scene_ || !sceneMarker_) {
        scene_ = engine->sceneName();
        sceneMarker_ = engine->findWithTag("MainCamera");
        plan_ = planFor(scene_);
        canvasFrames_ = 0;
    }
    if (goOnFromTheNextLevelCanvas(*hand_)) return;
    if (plan_)
        plan_->frame(*hand_);
    else
        hand_->lieFlat();
}

bool GamePilot::goOnFromTheNextLevelCanvas(PilotHand& hand) {
    GameManager* gm = GameManager::ins.get();
    if (!gm || !gm->NextLvl || !gm->NextLvl->activeInHierarchy()) {
        canvasFrames_ = 0;
        return false;
    }
    hand.lieFlat();
    if (++canvasFrames_ % kCanvasSettle == 0)
        hand.tap("GameManager/NextLvlCanvas/Panel/Buttons/Next");
    return true;
}

}  // namespace nl
