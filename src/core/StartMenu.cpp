#include "core/StartMenu.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/UIFadeGroup.h"

namespace nl {

NL_COMPONENT(StartMenu);

void StartMenu::describe(Describe<StartMenu>& d) {
    NL_FIELDS(d, SettingButton, Menu);
    d.op("ShowSetting", &StartMenu::ShowSetting)
        .op("ShowMenu", &StartMenu::ShowMenu)
        .op("StartBGM", &StartMenu::StartBGM)
        .op("CheckOnboardingStatus", &StartMenu::CheckOnboardingStatus);
}

void StartMenu::onFirstFrame() {
    GameManager* gm = GameManager::ins.get();
    if (!gm) return;
    // The flag lives on the persistent game manager, so a later visit to this scene skips the
    // menu; the menu's music comes back with it, as the scene left behind stopped its own.
    if (!gm->neverDone) {
        StartBGM();
        object().setActive(false);
        return;
    }
    gm->neverDone = false;
    if (SettingButton) SettingButton->setActive(false);
    if (UIFadeGroup* menu = Menu ? Menu->getComponent<UIFadeGroup>() : nullptr) {
        menu->alpha = 0;
        menu->interactable = false;
    }
    engine().time().setTimeScale(0);
}

void StartMenu::onFrame() {
    UIFadeGroup* menu = Menu ? Menu->getComponent<UIFadeGroup>() : nullptr;
    if (!menuComing_ || !menu) return;
    menu->alpha = std::min(1.0f, menu->alpha + engine().time().realFrameTime() / kMenuFadeSeconds);
    menuComing_ = menu->alpha < 1;
}

void StartMenu::ShowMenu() {
    if (UIFadeGroup* menu = Menu ? Menu->getComponent<UIFadeGroup>() : nullptr)
        menu->interactable = true;
    menuComing_ = true;
}

void StartMenu::ShowSetting() {
    if (SettingButton) SettingButton->setActive(true);
}

void StartMenu::StartBGM() {
    AudioManager* audio = AudioManager::instance.get();
    if (!audio) return;
    audio->StopPlaying("title");
    // The menu's music plays on through the onboarding and the loading screen to the map.
    audio->PlayAcrossScenes("vingette");
}

void StartMenu::CheckOnboardingStatus() {
    GameManager* gm = GameManager::ins.get();
    if (gm && gm->OnboardingDone()) gm->UnFreezeWholeGame();
}

}  // namespace nl
