#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/LevelManager.h"
#include "levels/pressure/BalanceWaveData.h"
#include "platform/core/Event.h"
#include "platform/core/Vec3.h"
#include "platform/ui/Translatable.h"

namespace nl {

// The pressure house's third level: boxes fall in waves onto the plank the player holds above the
// dreamer's head. A wave is cleared when as many boxes as it asks for lie on the plank at once for
// its hold time. The plank turning past 60 degrees (or, where the scene says so, a box falling out
// of the level) loses; the wave reached survives the reload that follows.
class HealthyCycleLevelManager : public LevelManager {
public:
    using WaveDelegate = Event<int, int>;  // (wave, total waves), the wave counted from 1
    using HoldTimerDelegate = Event<bool>;

    bool killOnDrop = false;
    std::string tippedLine =
        translatable("The plank tipped over. Tilt the other way to keep it level!");
    std::string touchTippedLine;  // where touch steers; empty: the same line
    std::string missedLine = translatable("A box fell off the plank. Keep every box on it!");
    Ref<SceneObject> BoxHolder;
    Ref<SceneObject> Cube;
    Ref<SceneObject> SpawnCenter;
    Ref<SceneObject> SpawnLeft;
    Ref<SceneObject> SpawnRight;
    std::vector<BalanceWaveData> waveData;
    WaveDelegate onWaveStarted;
    WaveDelegate onWaveCompleted;
    HoldTimerDelegate onHoldTimer;
    static inline Ref<HealthyCycleLevelManager> instance;
    // Survives the reload after a loss; a win and the pause panel set it back to the first wave.
    static inline std::int32_t waveIndex = 0;
    std::vector<std::string> BoxSprites;
    bool WinOnce = false;
    bool holdTiming = false;

    static void describe(Describe<HealthyCycleLevelManager>& d);
    static HealthyCycleLevelManager* Instance() { return instance.get(); }

    float WinSeconds() const { return winSeconds_; }
    std::int32_t CubesLeft() const { return cubesLeft_; }
    bool PlaneControl() const { return planeControl_; }
    std::int32_t TotalCubes() const;

    void onCreate() override;
    void onFirstFrame() override;
    void onPhysicsStep() override;
    void onDestroy() override;

    void StartDroppingCubes();
    void Win();
    void Lose();
    void MissedBoxLose();
    void CubeLanded();
    void CubeDropped(bool onFloor);
    void ResetCheckpoints() override;

private:
    // Null (and an error, once) when the scene gives no wave for the index.
    const BalanceWaveData* CurrentWave();
    void StartWave();
    Routine DropCubesRoutine();
    Vec3 RandPosToDrop();
    void GenearteCube(Vec3 randomPos);
    void CountDownForWin();
    void WaveCleared();
    void OverridePause();
    void KillCubes();
    void SetDreamerTrigger(const char* trigger);
    void SetPlayerTrigger(const char* trigger);

    float winSeconds_ = 0;
    std::int32_t cubesLeft_ = 0;
    bool planeControl_ = false;
    std::uint32_t dropRoutine = 0;
    bool reportedNoWave_ = false;
};

}  // namespace nl
