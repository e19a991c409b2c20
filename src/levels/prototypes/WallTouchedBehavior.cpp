/*
 * When an object tagged "Player" hits the wall, goes from the game manager to its current level
 * object and sets the flag for WallType on the ExamphobiaLevelManager there. If any link of that
 * chain is missing, the collision has no effect.
 */
#include "levels/prototypes/WallTouchedBehavior.h"

#include "core/GameManager.h"
#include "levels/prototypes/ExamphobiaLevelManager.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collision.h"

namespace nl {

NL_COMPONENT(WallTouchedBehavior);

void WallTouchedBehavior::describe(Describe<WallTouchedBehavior>& d) {
    NL_FIELD(d, WallType);
}

void WallTouchedBehavior::onCollisionEnter(const Collision& collision) {
    if (!collision.otherObject || collision.otherObject->tag() != "Player") return;
    GameManager* gm = GameManager::ins.get();
    SceneObject* o = gm ? gm->LevelManager.get() : nullptr;
    if (auto* m = o ? o->getComponent<ExamphobiaLevelManager>() : nullptr)
        m->Touched(WallType) = true;
}

}  // namespace nl
