#include "levels/goodbad/GoodBadLevelManager.h"

#include "actors/Dreamer.h"
#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/KeepFirst.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/CapsuleCollider.h"

namespace nl {

NL_COMPONENT(GoodBadLevelManager);

Ref<GoodBadLevelManager> GoodBadLevelManager::instance;

namespace {
void SetTrigger(const Ref<Animator>& animator, const char* name) {
    if (Animator* a = animator.get()) a->setTrigger(name);
}
}  // namespace

void GoodBadLevelManager::describe(Describe<GoodBadLevelManager>& d) {
    d.inherit<LevelManager>();
    NL_FIELDS(d, Nightmares, Dreamer, GoodBackground, backgroundAnimator, LeftHandAnimator,
              RightHandAnimator, HandsRemoveAnimator, WinFX, ClearedEnemies);
    d.op("Win", &GoodBadLevelManager::Win)
        .op("CheckEnemiesClear", &GoodBadLevelManager::CheckEnemiesClear);
}

// The base instance is taken even by a manager that then gives way: the pause panel talks to
// whichever came last.
void GoodBadLevelManager::onCreate() {
    SetBaseInstance();
    gaveWay_ = !keepFirst(instance, *this);
}

// A manager that gave way is only destroyed at the end of the frame: until then it keeps out of
// the live one's way.
void GoodBadLevelManager::onFirstFrame() {
    if (gaveWay_) return;
    if (AudioManager* audio = AudioManager::instance.get()) audio->Play("handsbg", true);
    if (SceneObject* good = GoodBackground.get()) good->setActive(false);
    if (GameManager* gm = GameManager::ins.get()) gm->LevelManager = &object();
}

void GoodBadLevelManager::onFrame() {
    if (gaveWay_) return;
    CheckEnemiesClear();
}

// No registry of enemies: the scene is searched by tag every frame.
void GoodBadLevelManager::CheckEnemiesClear() {
    Nightmares.clear();
    for (SceneObject* enemy : engine().findAllWithTag("Enemy"))
        if (enemy->activeInScene()) Nightmares.emplace_back(enemy);
    counted_ = true;
    if (!Nightmares.empty() || ClearedEnemies) return;
    ClearCave();
}

void GoodBadLevelManager::ClearCave() {
    GameManager* gm = GameManager::ins.get();
    // A player still held by a hand is let go at once.
    if (gm) gm->UnPausePlayer();
    if (SceneObject* dreamer = Dreamer.get())
        if (auto* capsule = dreamer->getComponent<CapsuleCollider>()) capsule->setEnabled(true);
    SetTrigger(backgroundAnimator, "EnemiesClear");
    SetTrigger(HandsRemoveAnimator, "EnemiesClear");
    SetTrigger(LeftHandAnimator, "EnemiesClear");
    SetTrigger(RightHandAnimator, "EnemiesClear");
    if (SceneObject* good = GoodBackground.get()) good->setActive(true);
    ClearedEnemies = true;
    if (SceneObject* fx = WinFX.get()) fx->setActive(true);
}

void GoodBadLevelManager::Win() {
    Log::info("SettingTrigger");
    GameManager* gm = GameManager::ins.get();
    if (!gm) return;
    if (nl::Dreamer* dreamer = gm->dreamer.get())
        if (Animator* animator = dreamer->DreamerAnimator.get()) animator->setTrigger("Win");
    gm->LEVELCOMPLETE();
}

}  // namespace nl
