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
    std::vector<Ref<SceneObject>> Walls;
    std::vector<Ref<SceneObject>> NightmareTypeSpawnPos;
    std::vector<Ref<SceneObject>> NightmaresType;
    bool WallType1Touched = false;
    bool WallType2Touched = false;
    bool WallType3Touched = false;
    bool WallType4Touched = false;
    std::vector<Ref<SceneObject>> NightmareOne;
    std::vector<Ref<SceneObject>> NightmareTwo;
    std::vector<Ref<SceneObject>> NightmareThree;
    std::vector<Ref<SceneObject>> NightmareFour;
    // Optional: the dreamer grows happier with every wall that goes.
    Ref<DreamerExamphobiaAnimation> dreamer;
    Ref<SceneObject> wallsDownPanel;  // shown once every wall is down

    static void describe(Describe<ExamphobiaLevelManager>& d);

    void onCreate() override;
    void onFrame() override;

    void CreateWallType1Enemies() { CreateEnemies(1); }
    void CreateWallType2Enemies() { CreateEnemies(2); }
    void CreateWallType3Enemies() { CreateEnemies(3); }
    void CreateWallType4Enemies() { CreateEnemies(4); }

    // Type 1 to 4; anything else reads as a type that is never touched.
    bool& Touched(int type);
    std::vector<Ref<SceneObject>>* Nightmares(int type);

private:
    void OrganizeList();
    void CheckAndCleanWalls();
    void CreateEnemies(int type);

    bool untouchable_ = false;
};

}  // namespace nl
