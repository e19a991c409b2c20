#include "map/BedroomLevelManager.h"

#include "actors/Player.h"
#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "platform/core/Engine.h"

namespace nl {

namespace {
void show(const Ref<SceneObject>& o, bool on) {
    if (o) o->setActive(on);
}
}  // namespace

void BedroomLevelManager::describe(Describe<BedroomLevelManager>& d) {
    d.inherit<LevelManager>();
    NL_FIELDS(d, happySpawnPoint, openWindow, happyDreamer, unhappyDreamer);
}

void BedroomLevelManager::onCreate() {
    SetBaseInstance();
}

void BedroomLevelManager::onFirstFrame() {
    if (AudioManager* audio = AudioManager::instance.get()) {
        audio->Play(BackgroundLoop(), true);
        audio->Play("sleeping", true);
    }
    GameManager* gm = GameManager::ins.get();
    if (!gm) {
        SetUpUnhappyRoom();
        return;
    }
    gm->LevelManager = &object();
    gm->gameState = GameManager::GameState::RUNNING;
    if (gm->GetVignetteHouseLockState(HouseName()) < 2)
        SetUpUnhappyRoom();
    else
        SetUpHappyRoom();
}

void BedroomLevelManager::SetUpUnhappyRoom() {
    show(unhappyDreamer, true);
    show(openWindow, false);
    show(happyDreamer, false);
}

void BedroomLevelManager::SetUpHappyRoom() {
    Player* player = Player::ins.get();
    if (player && happySpawnPoint)
        player->transform().setPosition(happySpawnPoint->transform().position());
    show(unhappyDreamer, false);
    show(openWindow, true);
    show(happyDreamer, true);
}

}  // namespace nl
