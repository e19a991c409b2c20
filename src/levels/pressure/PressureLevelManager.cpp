/*
 * Runs the waves of books between the two shelf walls. The level opens with the walls hidden;
 * AfterPickUpShield shows them with the wave for CheckPoint and has ChooseAEnemy draw a group,
 * which ChoosingEnemy sets off after a wait. CheckWin ends the level once the last wave has no
 * groups left. CheckPoint and EnemyKilled are static, so they carry over from one load of the
 * scene to the next until they are reset.
 */
#include "levels/pressure/PressureLevelManager.h"

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "levels/pressure/PressureLevelWall.h"
#include "levels/pressure/Pressure_Lvl1_EnemyGroupSetting.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/KeepFirst.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"

namespace nl {

NL_COMPONENT(PressureLevelManager);

Ref<PressureLevelManager> PressureLevelManager::instance;
std::int32_t PressureLevelManager::CheckPoint = 0;
std::int32_t PressureLevelManager::EnemyKilled = 0;

namespace {
std::string describePosition(Vec3 p) {
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) +
           ")";
}
}  // namespace

void PressureLevelManager::describe(Describe<PressureLevelManager>& d) {
    d.inherit<LevelManager>();
    NL_FIELDS(d, Enemies, PressureDreamer, EnemyAppear_Start, EnemyAppear_Periodically, LeftWall,
              RightWall, chosenEnemy, Win);
    d.op("AfterPickUpShield", &PressureLevelManager::AfterPickUpShield)
        .op("CheckWin", &PressureLevelManager::CheckWin)
        .op("MoveWallsBack", &PressureLevelManager::MoveWallsBack);
}

void PressureLevelManager::onCreate() {
    SetBaseInstance();
    keepFirst(instance, *this);
}

void PressureLevelManager::onFirstFrame() {
    PressureDreamer = engine().findWithTag("Dreamer");
    if (AudioManager* audio = AudioManager::instance.get()) {
        audio->Play("bookbg", true);
        audio->Play("shelfmoving", true);
    }
    if (LeftWall) leftWallScript = LeftWall->getComponent<PressureLevelWall>();
    if (RightWall) rightWallScript = RightWall->getComponent<PressureLevelWall>();
    if (GameManager* gm = GameManager::ins.get()) gm->LevelManager = &object();
    BeforePickUpShield();
    // The kill count starts again with each load while CheckPoint is kept, so a retried wave does
    // not inherit kills from the attempt before.
    EnemyKilled = 0;
}

void PressureLevelManager::BeforePickUpShield() {
    Log::info(std::to_string(CheckPoint));
    if (LeftWall) LeftWall->setActive(false);
    if (RightWall) RightWall->setActive(false);
}

void PressureLevelManager::AfterPickUpShield() {
    // Checkpoints 0 to 2 stand for the three waves. Any other value leaves the walls hidden and
    // starts nothing.
    if (CheckPoint < 0 || CheckPoint > 2) return;
    if (SceneObject* wave = Wave(CheckPoint)) wave->setActive(true);
    if (LeftWall) LeftWall->setActive(true);
    if (RightWall) RightWall->setActive(true);
    if (GameManager* gm = GameManager::ins.get()) gm->UnPause();
    ChooseAEnemy(EnemyAppear_Start, CheckPoint);
}

// Null both for a checkpoint outside the list and for an empty entry in it, so callers need one
// test for either case.
SceneObject* PressureLevelManager::Wave(int checkPoint) const {
    if (checkPoint < 0 || checkPoint >= static_cast<int>(Enemies.size())) return nullptr;
    return Enemies[static_cast<std::size_t>(checkPoint)].get();
}

void PressureLevelManager::ChooseAEnemy(float second, int checkPoint) {
    SceneObject* wave = Wave(checkPoint);
    int n = wave ? static_cast<int>(wave->transform().childCount()) : 0;
    // The draw leaves out the last group while two or more remain.
    int chosen = engine().random().range(0, n - 1);
    Log::info("CheckPoint:" + std::to_string(checkPoint) + "Chosen:" + std::to_string(chosen));
    if (n > 0) start(ChoosingEnemy(chosen, second, checkPoint));
}

// Announces the group first, by chosenEnemy and the respawn sound, and lets it attack after the
// given seconds. Only the index is trusted across the wait, because the objects behind the earlier
// pointers may be destroyed by then. With groups A, B and C and index 1, B is announced; if A is
// cleared meanwhile, C attacks.
Routine PressureLevelManager::ChoosingEnemy(int chosen, float second, int checkPoint) {
    SceneObject* wave = Wave(checkPoint);
    Transform* group = wave ? wave->transform().child(static_cast<std::size_t>(chosen)) : nullptr;
    Transform* first = group ? group->child(0) : nullptr;
    chosenEnemy = first ? &first->object() : nullptr;
    if (first) Log::info(describePosition(first->position()));
    if (AudioManager* audio = AudioManager::instance.get()) audio->Play("bookrespawn");
    co_await seconds(second);
    // Groups cleared during the wait shift the order: whichever group is at that place now attacks.
    wave = Wave(checkPoint);
    group = wave ? wave->transform().child(static_cast<std::size_t>(chosen)) : nullptr;
    // The wave may have shrunk below the index during the wait, and then no group attacks this
    // time.
    if (!group) co_return;
    if (auto* setting = group->object().getComponent<Pressure_Lvl1_EnemyGroupSetting>())
        setting->SetTriggerForAllChildren();
}

// Groups have to leave the last wave's children to count as cleared. A scene with no third wave
// passes the test at once.
void PressureLevelManager::CheckWin() {
    SceneObject* lastWave = Wave(2);
    if (lastWave && lastWave->transform().childCount() > 0) return;
    Win = true;
    // Turning the sign reverses the walls: one moving at 0.5 now moves at -0.5.
    for (PressureLevelWall* wall : {leftWallScript.get(), rightWallScript.get()})
        if (wall) wall->Speed = -wall->Speed;
    if (SceneObject* dreamer = PressureDreamer.get()) {
        if (auto* animator = dreamer->getComponent<Animator>()) animator->setTrigger("LevelWin");
        if (Transform* first = dreamer->transform().child(0)) first->object().setActive(false);
    }
    start(WaitForWinAnimation());
    // Does not wait for the animation: leaving the level during those seconds already means a
    // fresh start at the first wave.
    ResetCheckpoints();
}

// Holds back the level's completion for three seconds so that the dreamer's winning animation can
// be seen.
Routine PressureLevelManager::WaitForWinAnimation() {
    co_await seconds(3);
    if (GameManager* gm = GameManager::ins.get()) gm->LEVELCOMPLETE();
}

void PressureLevelManager::ResetCheckpoints() {
    CheckPoint = 0;
    EnemyKilled = 0;
}

// Called for each book the player bursts; a wall that was not found is passed over and the other
// still moves.
void PressureLevelManager::MoveWallsBack() {
    if (PressureLevelWall* wall = leftWallScript.get()) wall->MoveBack();
    if (PressureLevelWall* wall = rightWallScript.get()) wall->MoveBack();
}

}  // namespace nl
