#pragma once
#include <cstdint>
#include <vector>

#include "core/LevelManager.h"

namespace nl {

class PressureLevelWall;

// The pressure waves: two bookshelves close in on the dreamer while books circle it in groups.
// One group at a time is chosen and attacks; every book the player destroys pushes the shelves
// back. Three waves are cleared to win; the wave reached survives the reload after a loss.
class PressureLevelManager : public LevelManager {
public:
    static Ref<PressureLevelManager> instance;

    std::vector<Ref<SceneObject>> Enemies;
    Ref<SceneObject> PressureDreamer;
    float EnemyAppear_Start = 0;
    float EnemyAppear_Periodically = 0;
    Ref<SceneObject> LeftWall;
    Ref<SceneObject> RightWall;
    Ref<PressureLevelWall> leftWallScript;
    Ref<PressureLevelWall> rightWallScript;
    Ref<SceneObject> chosenEnemy;
    bool Win = false;
    // Kept through the reload after the dreamer is eaten; never saved.
    static std::int32_t CheckPoint;
    static std::int32_t EnemyKilled;

    static void describe(Describe<PressureLevelManager>& d);

    void onCreate() override;
    void onFirstFrame() override;

    void AfterPickUpShield();
    void ChooseAEnemy(float second, int checkPoint);
    void CheckWin();
    void ResetCheckpoints() override;
    void MoveWallsBack();

private:
    void BeforePickUpShield();
    Routine ChoosingEnemy(int chosen, float second, int checkPoint);
    Routine WaitForWinAnimation();
    SceneObject* Wave(int checkPoint) const;
};

}  // namespace nl
