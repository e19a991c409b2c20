#pragma once
#include <vector>

#include "core/LevelManager.h"

namespace nl {

class DreamerExamphobiaAnimation;

// The exam walls: touching a wall of a type brings out that type's nightmares at their spawn
// points; once every one of them is gone, the type's wall goes. Every list is indexed by the wall
// type minus one (types 1 to 4).
class ExamphobiaLevelManager : public LevelManager {
public:
    std::vector<Ref<GameObject>> Walls;
    std::vector<Ref<GameObject>> NightmareTypeSpawnPos;
    std::vector<Ref<GameObject>> NightmaresType;
    bool WallType1Touched = false;
    bool WallType2Touched = false;
    bool WallType3Touched = false;
    bool WallType4Touched = false;
    std::vector<Ref<GameObject>> NightmareOne;
    std::vector<Ref<GameObject>> NightmareTwo;
    std::vector<Ref<GameObject>> NightmareThree;
    std::vector<Ref<GameObject>> NightmareFour;
    // Optional: the dreamer grows happier with every wall that goes.
    Ref<DreamerExamphobiaAnimation> dreamer;

    static void describe(Describe<ExamphobiaLevelManager>& d);

    void onCreate() override;
    void onFrame() override;

    void CreateWallType1Enemies() { CreateEnemies(1); }
    void CreateWallType2Enemies() { CreateEnemies(2); }
    void CreateWallType3Enemies() { CreateEnemies(3); }
    void CreateWallType4Enemies() { CreateEnemies(4); }

    // Type 1 to 4; anything else reads as a type that is never touched.
    bool& Touched(int type);
    std::vector<Ref<GameObject>>* Nightmares(int type);

private:
    void OrganizeList();
    void CheckAndCleanWalls();
    void CreateEnemies(int type);

    bool untouchable_ = false;
};

}  // namespace nl
