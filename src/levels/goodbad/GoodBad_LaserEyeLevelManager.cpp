#include "levels/goodbad/GoodBad_LaserEyeLevelManager.h"

#include <algorithm>

#include "actors/Player.h"
#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "levels/goodbad/GoodBad_Collectibles.h"
#include "levels/goodbad/GoodBad_LaserEye.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/KeepFirst.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Device.h"

namespace nl {

NL_COMPONENT(GoodBad_LaserEyeLevelManager);

Ref<GoodBad_LaserEyeLevelManager> GoodBad_LaserEyeLevelManager::ins;
std::vector<int> GoodBad_LaserEyeLevelManager::collected;

void GoodBad_LaserEyeLevelManager::describe(Describe<GoodBad_LaserEyeLevelManager>& d) {
    d.inherit<LevelManager>();
    NL_FIELDS(d, collectiblesParent, FootprintRoute, Lock, BlackHole, lossLine);
    d.op("CollectedAllThings", &GoodBad_LaserEyeLevelManager::CollectedAllThings);
}

void GoodBad_LaserEyeLevelManager::onCreate() {
    SetBaseInstance();
    keepFirst(ins, *this);
}

void GoodBad_LaserEyeLevelManager::onFirstFrame() {
    collectibles.clear();
    if (SceneObject* parent = collectiblesParent.get())
        for (Transform* child : parent->transform().children())
            collectibles.emplace_back(child->object().getComponent<GoodBad_Collectibles>());
    for (int i : collected)
        if (i >= 0 && i < static_cast<int>(collectibles.size()))
            if (GoodBad_Collectibles* c = collectibles[static_cast<std::size_t>(i)].get())
                c->SetCollected();
    if (AudioManager* audio = AudioManager::instance.get()) audio->Play("eyesbg", true);
    if (GameManager* gm = GameManager::ins.get()) gm->LevelManager = &object();
}

void GoodBad_LaserEyeLevelManager::onPhysicsStep() {
    if (Points() >= 3 && LockActive) {
        if (SceneObject* lock = Lock.get()) lock->setActive(false);
        LockActive = false;
    }
}

void GoodBad_LaserEyeLevelManager::PickupCollectible(GoodBad_Collectibles& collectible) {
    for (std::size_t i = 0; i < collectibles.size(); ++i) {
        if (collectibles[i].get() != &collectible) continue;
        int index = static_cast<int>(i);
        // A piece counts once however often it is reported: pickups of children 2, 0 and 2 leave
        // {2, 0}, which is two points.
        if (std::find(collected.begin(), collected.end(), index) == collected.end())
            collected.push_back(index);
        break;
    }
    ApplyPointEffects();
}

// Route i shows from i points on; routes are only updated at pickups.
void GoodBad_LaserEyeLevelManager::ApplyPointEffects() {
    for (std::size_t i = 0; i < FootprintRoute.size(); ++i)
        if (SceneObject* route = FootprintRoute[i].get())
            route->setActive(static_cast<int>(i) <= Points());
}

void GoodBad_LaserEyeLevelManager::CollectedAllThings() {
    if (SceneObject* hole = BlackHole.get()) hole->setActive(true);
}

void GoodBad_LaserEyeLevelManager::ResetCheckpoints() {
    collected.clear();
}

void GoodBad_LaserEyeLevelManager::Lose() {
    GameManager* gm = GameManager::ins.get();
    if (gm && gm->gameState == GameManager::GameState::GAMEOVER) return;
    if (AudioManager* audio = AudioManager::instance.get()) audio->Play("");
    if (Engine* engine = Engine::current()) engine->system<Device>()->vibrate();
    if (gm) {
        gm->NoteLoss(ins ? ins->lossLine : std::string());
        gm->GAMEOVER();
    }
    if (Player* player = Player::ins.get())
        if (Animator* animator = player->PlayerAnimator.get()) animator->setTrigger("Die");
}

// Both exits come here, so a won level replayed later in the run starts again from nothing. The
// black hole calls it a moment after the touch: a player killed meanwhile (by a beam, which ends
// the game, or by the shadow, which takes the health) has won nothing and keeps the pieces.
void GoodBad_LaserEyeLevelManager::Win() {
    GameManager* gm = GameManager::ins.get();
    if (!gm || gm->gameState != GameManager::GameState::RUNNING) return;
    if (Player* player = Player::ins.get(); player && player->Health() <= 0) return;
    if (GoodBad_LaserEyeLevelManager* manager = ins.get()) manager->ResetCheckpoints();
    // The win panel says the eyes close: no beam may still be drawn under it.
    if (Engine* engine = Engine::current())
        for (GoodBad_LaserEye* eye : engine->findComponents<GoodBad_LaserEye>(true))
            eye->Close();
    gm->LEVELCOMPLETE();
}

}  // namespace nl
