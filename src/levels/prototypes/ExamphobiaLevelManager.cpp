/*
 * Walls and this manager work together through a touched flag and a list of living nightmares for
 * each type. A wall sets the flag and calls the matching create operation, which fills the list
 * with clones. Each frame then drops dead entries and takes down the wall of any touched type
 * whose list has run empty, moving the dreamer's mood on and showing the panel after the last one.
 */
#include "levels/prototypes/ExamphobiaLevelManager.h"

#include <algorithm>

#include "levels/prototypes/DreamerExamphobiaAnimation.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"

namespace nl {

NL_COMPONENT(ExamphobiaLevelManager);

void ExamphobiaLevelManager::describe(Describe<ExamphobiaLevelManager>& d) {
    d.inherit<LevelManager>();
    NL_FIELDS(d, Walls, NightmareTypeSpawnPos, NightmaresType, WallType1Touched, WallType2Touched,
              WallType3Touched, WallType4Touched, dreamer, wallsDownPanel);
    d.op("CreateWallType1Enemies", &ExamphobiaLevelManager::CreateWallType1Enemies)
        .op("CreateWallType2Enemies", &ExamphobiaLevelManager::CreateWallType2Enemies)
        .op("CreateWallType3Enemies", &ExamphobiaLevelManager::CreateWallType3Enemies)
        .op("CreateWallType4Enemies", &ExamphobiaLevelManager::CreateWallType4Enemies);
}

void ExamphobiaLevelManager::onCreate() {
    SetBaseInstance();
}

void ExamphobiaLevelManager::onFrame() {
    // Pruning goes first so that a wall can fall in the same frame in which its last dead entry
    // leaves the list.
    OrganizeList();
    CheckAndCleanWalls();
}

bool& ExamphobiaLevelManager::Touched(int type) {
    switch (type) {
        case 1:
            return WallType1Touched;
        case 2:
            return WallType2Touched;
        case 3:
            return WallType3Touched;
        case 4:
            return WallType4Touched;
        default:
            // Callers get a reference they may write to, so an unknown type needs real storage;
            // resetting it on each call wipes out anything written there earlier.
            return untouchable_ = false;
    }
}

std::vector<Ref<SceneObject>>* ExamphobiaLevelManager::Nightmares(int type) {
    switch (type) {
        case 1:
            return &NightmareOne;
        case 2:
            return &NightmareTwo;
        case 3:
            return &NightmareThree;
        case 4:
            return &NightmareFour;
        default:
            return nullptr;
    }
}

// One entry a list a frame: two nightmares gone in the same frame take two frames to leave.
void ExamphobiaLevelManager::OrganizeList() {
    for (int type = 1; type <= 4; ++type) {
        auto& list = *Nightmares(type);
        // A Ref tests false once its object is gone, which is how a defeated nightmare is noticed.
        auto gone =
            std::find_if(list.begin(), list.end(), [](const Ref<SceneObject>& n) { return !n; });
        if (gone != list.end()) list.erase(gone);
    }
}

void ExamphobiaLevelManager::CheckAndCleanWalls() {
    for (int type = 1; type <= 4; ++type) {
        // The lists start out empty, so without the touched test every wall would fall in the
        // first frame. A touched type that spawned nothing loses its wall at the next check.
        if (!Touched(type) || !Nightmares(type)->empty()) continue;
        auto i = static_cast<std::size_t>(type - 1);
        SceneObject* wall = i < Walls.size() ? Walls[i].get() : nullptr;
        // The flag stays set and the list stays empty after the fall; this test keeps the dreamer
        // from being moved on again every frame.
        if (!wall || !wall->activeFlag()) continue;
        wall->setActive(false);
        if (DreamerExamphobiaAnimation* d = dreamer.get()) d->UpdateAnimation();
        // Counted after the wall above is switched off, so the last one sees all down. Empty
        // entries count as down.
        bool allDown = std::none_of(Walls.begin(), Walls.end(),
                                    [](const Ref<SceneObject>& w) { return w && w->activeFlag(); });
        if (SceneObject* panel = wallsDownPanel.get(); panel && allDown) panel->setActive(true);
    }
}

void ExamphobiaLevelManager::CreateEnemies(int type) {
    // Type 3 uses index 2 in both lists. A list that is too short gives null and nothing is
    // spawned.
    auto i = static_cast<std::size_t>(type - 1);
    SceneObject* spawns =
        i < NightmareTypeSpawnPos.size() ? NightmareTypeSpawnPos[i].get() : nullptr;
    SceneObject* original = i < NightmaresType.size() ? NightmaresType[i].get() : nullptr;
    if (!spawns || !original) return;
    auto& list = *Nightmares(type);
    // One clone for each direct child of the spawn object, placed at the child's position but
    // turned like the manager, not like the child.
    for (Transform* point : spawns->transform().children())
        list.emplace_back(&engine().clone(*original, point->position(), transform().rotation()));
}

}  // namespace nl
