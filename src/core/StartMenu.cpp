#include "core/StartMenu.h"

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"

namespace nl {

NL_COMPONENT(StartMenu);

void StartMenu::describe(Describe<StartMenu>& d) {
    NL_FIELD(d, SettingButton);
    d.op("ShowSetting", &StartMenu::ShowSetting)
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
    engine().time().setTimeScale(0);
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
