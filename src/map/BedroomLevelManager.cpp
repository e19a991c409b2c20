#include "map/BedroomLevelManager.h"

#include "actors/Player.h"
#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "map/BedroomUI.h"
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
    // Without a game manager there is no progress to ask for, so the room falls back to the
    // unhappy look.
    if (!gm) {
        SetUpUnhappyRoom();
        return;
    }
    gm->LevelManager = &object();
    gm->gameState = GameManager::GameState::RUNNING;
    // 2 is the completed state, as in VignetteHouse::kCompleted; a locked (0) or open (1) house
    // gets the unhappy room.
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

// The player is usually not in the room yet: the flickering star brings it in later, where the
// star stands. So the star goes to the spawn point as well, and the player starts there either way.
void BedroomLevelManager::SetUpHappyRoom() {
    if (SceneObject* spawn = happySpawnPoint.get()) {
        Vec3 at = spawn->transform().position();
        if (Player* player = Player::ins.get()) player->transform().setPosition(at);
        BedroomUI* ui = engine().findComponent<BedroomUI>();
        if (SceneObject* star = ui ? ui->FlickeringStar.get() : nullptr)
            star->transform().setPosition(at);
    }
    show(unhappyDreamer, false);
    show(openWindow, true);
    show(happyDreamer, true);
}

}  // namespace nl
