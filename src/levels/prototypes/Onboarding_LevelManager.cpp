#include "levels/prototypes/Onboarding_LevelManager.h"

#include "core/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"

namespace nl {

NL_COMPONENT(Onboarding_LevelManager);

bool Onboarding_LevelManager::explained = false;

void Onboarding_LevelManager::describe(Describe<Onboarding_LevelManager>& d) {
    d.inherit<LevelManager>();
    NL_FIELDS(d, explanation, winPanel, nextScene);
    d.op("StartOnboarding", &Onboarding_LevelManager::StartOnboarding)
        .op("GoOn", &Onboarding_LevelManager::GoOn);
}

void Onboarding_LevelManager::onCreate() {
    SetBaseInstance();
}

void Onboarding_LevelManager::onFirstFrame() {
    GameManager* gm = GameManager::ins.get();
    if (gm) gm->LevelManager = &object();
    if (winPanel) winPanel->setActive(false);
    // Once explained, a fall and the reload that follows start again at once. (The canvas hides
    // itself when the tutorial is done or the game was restarted.)
    SceneObject* canvas = explanation.get();
    if (explained && canvas && canvas->activeFlag()) StartOnboarding();
}

void Onboarding_LevelManager::onFrame() {
    GameManager* gm = GameManager::ins.get();
    if (gm && gm->gameState == GameManager::GameState::WIN && winPanel && !winPanel->activeFlag())
        winPanel->setActive(true);
}

void Onboarding_LevelManager::ResetCheckpoints() {
    explained = false;
}

void Onboarding_LevelManager::StartOnboarding() {
    explained = true;
    if (SceneObject* canvas = explanation.get()) canvas->setActive(false);
    if (GameManager* gm = GameManager::ins.get())
        gm->UnFreezeWholeGame();
    else
        engine().time().setTimeScale(1);
}

void Onboarding_LevelManager::GoOn() {
    explained = false;
    GameManager* gm = GameManager::ins.get();
    if (!gm) return;
    gm->LoadLevel(nextScene);
    // Loading lets the bodies go, and the scene only goes at the end of the frame: the player
    // still touching the chaser would win again.
    gm->Pause();
}

}  // namespace nl
