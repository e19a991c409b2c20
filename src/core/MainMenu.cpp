#include "core/MainMenu.h"

#include "core/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Device.h"

namespace nl {

NL_COMPONENT(MainMenu);

void MainMenu::describe(Describe<MainMenu>& d) {
    NL_FIELD(d, onboardingScene);
    d.op("PlayGame", &MainMenu::PlayGame).op("QuitGame", &MainMenu::QuitGame);
}

void MainMenu::PlayGame() {
    GameManager* gm = GameManager::ins.get();
    if (gm && !onboardingScene.empty() && !gm->OnboardingDone()) {
        engine().loadScene(onboardingScene);
        return;
    }
    engine().time().setTimeScale(1);
    engine().loadScene(engine().sceneIndex() + 1);
}

void MainMenu::QuitGame() {
    Log::info("QUIT!");
    engine().system<Device>()->quit();
}

}  // namespace nl
