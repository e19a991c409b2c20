/*
 * Runs the box waves of the balance level. StartDroppingCubes lets the plank be controlled and
 * enters StartWave, which loads the wave's numbers and starts the drop routine. Boxes report back
 * through CubeLanded and CubeDropped, which move cubesLeft_; onPhysicsStep runs the hold countdown
 * while nothing is missing, and WaveCleared leads on to the next wave or the win. The wave index
 * is static and so outlives this object, while the count and the hold time belong to the instance.
 */
#include "levels/pressure/HealthyCycleLevelManager.h"

#include <algorithm>

#include "actors/Dreamer.h"
#include "actors/Player.h"
#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "levels/pressure/DroppingBoxBehavior.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Device.h"
#include "platform/physics/Body.h"
#include "platform/render/SpriteRenderer.h"
#include "tilt/TouchWords.h"

namespace nl {

NL_COMPONENT(HealthyCycleLevelManager);

namespace {
void play(SoundName name, bool loop) {
    if (AudioManager* audio = AudioManager::instance.get()) audio->Play(name, loop);
}

// A scene without a game manager counts as running, so the level also works on its own.
bool running() {
    GameManager* gm = GameManager::ins.get();
    return !gm || gm->gameState == GameManager::GameState::RUNNING;
}
}  // namespace

void HealthyCycleLevelManager::describe(Describe<HealthyCycleLevelManager>& d) {
    d.inherit<LevelManager>();
    NL_FIELDS(d, killOnDrop, tippedLine, touchTippedLine, missedLine, BoxHolder, Cube, SpawnCenter,
              SpawnLeft, SpawnRight, waveData, BoxSprites);
    d.op("StartDroppingCubes", &HealthyCycleLevelManager::StartDroppingCubes)
        .op("Win", &HealthyCycleLevelManager::Win)
        .op("Lose", &HealthyCycleLevelManager::Lose)
        .op("MissedBoxLose", &HealthyCycleLevelManager::MissedBoxLose)
        .op("CubeLanded", &HealthyCycleLevelManager::CubeLanded)
        .op("CubeDropped", &HealthyCycleLevelManager::CubeDropped);
}

// Gives 0 for an index outside the list, as after the last wave is cleared and before Win resets
// it. Unlike CurrentWave it logs nothing, so the canvas may ask every frame.
std::int32_t HealthyCycleLevelManager::TotalCubes() const {
    auto i = static_cast<std::size_t>(waveIndex);
    return waveIndex >= 0 && i < waveData.size() ? waveData[i].TotalCubes() : 0;
}

void HealthyCycleLevelManager::onCreate() {
    SetBaseInstance();
    instance = this;
}

void HealthyCycleLevelManager::onFirstFrame() {
    if (GameManager* gm = GameManager::ins.get()) gm->LevelManager = &object();
    play("balancebg", true);
    play("cycle", true);
}

void HealthyCycleLevelManager::onDestroy() {
    // If another manager has already put itself in the slot, its entry must stay.
    if (instance.get() == this) instance.reset();
}

// The result points into waveData, so it must not be kept across a change to that list. The
// message counts from 1: index 3 with three waves reports that there is no wave 4.
const BalanceWaveData* HealthyCycleLevelManager::CurrentWave() {
    auto i = static_cast<std::size_t>(waveIndex);
    if (waveIndex >= 0 && i < waveData.size()) return &waveData[i];
    if (!reportedNoWave_)
        Log::error("\"" + object().path() + "\" has no wave " + std::to_string(waveIndex + 1) +
                   " (the scene gives " + std::to_string(waveData.size()) + ").");
    reportedNoWave_ = true;
    return nullptr;
}

void HealthyCycleLevelManager::StartDroppingCubes() {
    planeControl_ = true;
    StartWave();
}

void HealthyCycleLevelManager::StartWave() {
    // Past the last wave when the level was left during the win animation, before Win() set the
    // index back (the developer's scene keys do that): such a visit starts over.
    if (waveIndex < 0 || static_cast<std::size_t>(waveIndex) >= waveData.size()) waveIndex = 0;
    const BalanceWaveData* wave = CurrentWave();
    if (!wave) return;
    // Both numbers are set before onWaveStarted fires, so a listener that asks the manager sees
    // the new wave and not the one just cleared.
    winSeconds_ = wave->WinSeconds();
    cubesLeft_ = wave->TotalCubes();
    dropRoutine = start(DropCubesRoutine());
    onWaveStarted.fire(waveIndex + 1, static_cast<int>(waveData.size()));
}

// The wait comes first, so a wave opens with one empty interval. The loop does not end when the
// count is met: it idles, and drops again if a box falls off. The wave is looked up anew each
// round instead of holding the pointer across the wait.
Routine HealthyCycleLevelManager::DropCubesRoutine() {
    for (;;) {
        const BalanceWaveData* wave = CurrentWave();
        if (!wave) co_return;
        co_await seconds(wave->DropInterval());
        // Boxes keep coming while some are missing, also while earlier ones are still falling.
        if (running() && cubesLeft_ > 0) GenearteCube(RandPosToDrop());
    }
}

// Picks a side at random, then a point on the line from the centre to that side. DropDistance is
// the share of the way: with the centre at x 0 and the right end at x 4, 0.5 drops at x 2. The
// clamp keeps boxes between the two ends.
Vec3 HealthyCycleLevelManager::RandPosToDrop() {
    SceneObject* end = engine().random().range(0, 2) == 1 ? SpawnLeft.get() : SpawnRight.get();
    SceneObject* centre = SpawnCenter.get();
    const BalanceWaveData* wave = CurrentWave();
    float t = std::clamp(wave ? wave->DropDistance() : 0.0f, 0.0f, 1.0f);
    Vec3 from = centre ? centre->transform().position() : transform().position();
    Vec3 to = end ? end->transform().position() : from;
    return from + (to - from) * t;
}

// The size goes on the clone's root, while the sprite and the body sit on its first child. A box
// without that child is still dropped and scaled, but keeps its look and mass.
void HealthyCycleLevelManager::GenearteCube(Vec3 randomPos) {
    SceneObject* cube = Cube.get();
    if (!cube) {
        Log::error("\"" + object().path() + "\" has no box to drop.");
        return;
    }
    SceneObject& clone = engine().clone(*cube, randomPos, transform().rotation(), BoxHolder.get());
    Transform* first = clone.transform().child(0);
    if (first && !BoxSprites.empty()) {
        int look = engine().random().range(0, static_cast<int>(BoxSprites.size()));
        if (auto* sprite = first->object().getComponent<SpriteRenderer>())
            sprite->sprite = BoxSprites[static_cast<std::size_t>(look)];
    }
    const BalanceWaveData* wave = CurrentWave();
    float s = wave ? wave->DropSize() : 1.0f;
    clone.transform().setLocalScale({s, s, 1});
    // Mass grows in step with the scale: a body of mass 2 at size 1.5 weighs 3.
    if (Body* body = first ? first->object().getComponent<Body>() : nullptr)
        body->setMass(body->mass() * s);
}

void HealthyCycleLevelManager::onPhysicsStep() {
    if (!planeControl_ || !running() || WinOnce) return;
    // The count can pass below zero, since boxes still in the air when the last one lands are
    // counted too. With 3 asked for and 4 landed it is -1; one box may then fall off, giving 0,
    // and the hold goes on.
    if (cubesLeft_ <= 0) {
        CountDownForWin();
    } else if (holdTiming) {
        // A box fell off during the countdown: the hold starts over once it is made up.
        const BalanceWaveData* wave = CurrentWave();
        winSeconds_ = wave ? wave->WinSeconds() : 0;
        onHoldTimer.fire(false);
        holdTiming = false;
    }
}

// Fires last on purpose: when the time runs out WaveCleared has already set holdTiming to false,
// so the same call that ends the wave also tells listeners to hide the countdown.
void HealthyCycleLevelManager::CountDownForWin() {
    holdTiming = true;
    winSeconds_ -= engine().time().frameTime();  // a step of scaled time
    if (winSeconds_ < 0) WaveCleared();
    onHoldTimer.fire(holdTiming);
}

void HealthyCycleLevelManager::WaveCleared() {
    int total = static_cast<int>(waveData.size());
    // Fired before the index moves on, so listeners get the number of the wave just cleared.
    onWaveCompleted.fire(waveIndex + 1, total);
    holdTiming = false;
    // The old routine must stop before StartWave stores a new one in dropRoutine, or two would
    // drop boxes side by side. Zero stands for no routine.
    if (dropRoutine) stop(dropRoutine);
    dropRoutine = 0;
    // Killed boxes do not report a drop, so clearing the plank neither changes the count nor loses
    // the level through killOnDrop.
    KillCubes();
    waveIndex += 1;
    if (waveIndex < total) {
        StartWave();
        SetDreamerTrigger("WaveClear");
        return;
    }
    // The count is still met at this point; without this flag onPhysicsStep would go on counting
    // down and clear the wave again.
    WinOnce = true;
    SetDreamerTrigger("Win");
    GameManager* gm = GameManager::ins.get();
    if (gm && gm->player) gm->player->object().setActive(false);
    if (gm) gm->Pause();
}

void HealthyCycleLevelManager::KillCubes() {
    for (DroppingBoxBehavior* box : engine().findComponents<DroppingBoxBehavior>())
        box->KillCube();
}

void HealthyCycleLevelManager::CubeLanded() {
    cubesLeft_ -= 1;
}

// Only a box that had landed was taken off the count, so only that one is given back. With 2
// missing, a landed box falling makes it 3; one that fell past the plank leaves it at 2.
void HealthyCycleLevelManager::CubeDropped(bool onFloor) {
    if (onFloor) cubesLeft_ += 1;
    if (killOnDrop) MissedBoxLose();
}

void HealthyCycleLevelManager::Lose() {
    play("", false);
    engine().system<Device>()->vibrate();
    SetDreamerTrigger("Lose");
    if (GameManager* gm = GameManager::ins.get()) {
        gm->NoteLoss(TouchWords::For(engine(), tippedLine, touchTippedLine));
        gm->GAMEOVER();
    }
    // Has to follow GAMEOVER, because it lifts the stop that the loss brings.
    OverridePause();
    SetPlayerTrigger("DreamerDie");
}

void HealthyCycleLevelManager::MissedBoxLose() {
    play("objecttouch", false);
    engine().system<Device>()->vibrate();
    SetDreamerTrigger("Missed");
    if (GameManager* gm = GameManager::ins.get()) {
        gm->NoteLoss(missedLine);
        gm->GAMEOVER();
    }
    OverridePause();
    SetPlayerTrigger("DreamerDie");
}

// The loss stops the world; the plank and the boxes go on moving, so that the player sees them
// fall.
void HealthyCycleLevelManager::OverridePause() {
    if (GameManager* gm = GameManager::ins.get()) gm->UnPause();
}

// Completes the level and puts the static index back, so that a later visit begins at the first
// wave.
void HealthyCycleLevelManager::Win() {
    if (AudioManager* audio = AudioManager::instance.get()) {
        audio->StopPlaying("balancebg");
        audio->Play("balancewin", false);
    }
    engine().system<Device>()->vibrate();
    if (GameManager* gm = GameManager::ins.get()) gm->LEVELCOMPLETE();
    ResetCheckpoints();
}

void HealthyCycleLevelManager::ResetCheckpoints() {
    waveIndex = 0;
}

// A missing game manager, dreamer or animator just skips the animation; the callers' other steps
// do not depend on it.
void HealthyCycleLevelManager::SetDreamerTrigger(const char* trigger) {
    GameManager* gm = GameManager::ins.get();
    Dreamer* dreamer = gm ? gm->dreamer.get() : nullptr;
    if (Animator* animator = dreamer ? dreamer->DreamerAnimator.get() : nullptr)
        animator->setTrigger(trigger);
}

void HealthyCycleLevelManager::SetPlayerTrigger(const char* trigger) {
    GameManager* gm = GameManager::ins.get();
    Player* player = gm ? gm->player.get() : nullptr;
    if (Animator* animator = player ? player->PlayerAnimator.get() : nullptr)
        animator->setTrigger(trigger);
}

}  // namespace nl
