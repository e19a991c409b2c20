/*
 * The player's collision with a wall starts its type's nightmares, once for all walls of that
 * type, because the touched flags live in the level manager and not in the wall. Each collision
 * first copies those flags, then tests the copy, marks the type, spawns its nightmares and starts
 * the camera routine on the manager.
 */
#include "levels/prototypes/ExamphobiaWallBehavior.h"

#include "camera/CameraPan.h"
#include "core/GameManager.h"
#include "levels/prototypes/ExamphobiaLevelManager.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collision.h"

namespace nl {

NL_COMPONENT(ExamphobiaWallBehavior);

namespace {
ExamphobiaLevelManager* Manager() {
    GameManager* gm = GameManager::ins.get();
    // Looked up afresh on every use, so a level manager registered after this wall was created is
    // still found; null if there is none or it is of another kind.
    SceneObject* o = gm ? gm->LevelManager.get() : nullptr;
    return o ? o->getComponent<ExamphobiaLevelManager>() : nullptr;
}
}  // namespace

void ExamphobiaWallBehavior::describe(Describe<ExamphobiaWallBehavior>& d) {
    NL_FIELD(d, WallType);
}

void ExamphobiaWallBehavior::onFirstFrame() {
    if (SceneObject* camera = engine().findWithTag("MainCamera"))
        cameraPan = camera->getComponent<CameraPan>();
}

void ExamphobiaWallBehavior::onCollisionEnter(const Collision& collision) {
    if (!collision.otherObject || collision.otherObject->tag() != "Player") return;
    // Must come before the next call, which decides by these copies; stale ones would let a second
    // wall of the same type spawn its nightmares again.
    CheckTouchedStatus();
    CheckWallTypeAndTouch();
}

void ExamphobiaWallBehavior::CheckTouchedStatus() {
    ExamphobiaLevelManager* m = Manager();
    if (!m) return;
    WallOneTouched = m->WallType1Touched;
    WallTwoTouched = m->WallType2Touched;
    WallThreeTouched = m->WallType3Touched;
    WallFourTouched = m->WallType4Touched;
}

void ExamphobiaWallBehavior::CheckWallTypeAndTouch() {
    ExamphobiaLevelManager* m = Manager();
    bool* seen[] = {&WallOneTouched, &WallTwoTouched, &WallThreeTouched, &WallFourTouched};
    // The range is checked before the array is indexed: type 2 reads seen[1], which is
    // WallTwoTouched, while 0 or 5 stops here.
    if (!m || WallType < 1 || WallType > 4 || *seen[WallType - 1]) return;
    m->Touched(WallType) = true;
    switch (WallType) {
        case 1:
            m->CreateWallType1Enemies();
            break;
        case 2:
            m->CreateWallType2Enemies();
            break;
        case 3:
            m->CreateWallType3Enemies();
            break;
        default:
            m->CreateWallType4Enemies();
            break;
    }
    m->start(CameraPanning(cameraPan));
}

Routine ExamphobiaWallBehavior::CameraPanning(Ref<CameraPan> pan) {
    if (GameManager* gm = GameManager::ins.get()) gm->Pause();
    if (CameraPan* p = pan.get()) p->PanToMap();
    co_await seconds(3);
    // The references are resolved again after the wait, as the camera or the game manager may have
    // gone in the meantime.
    if (CameraPan* p = pan.get()) p->focusPlayer();
    if (GameManager* gm = GameManager::ins.get()) gm->UnPause();
}

}  // namespace nl
