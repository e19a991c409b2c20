/*
 * Copies its level manager reference into the game manager once, at the first frame; without a
 * game manager it does nothing.
 */
#include "levels/prototypes/Exam_LevelManagerLink.h"

#include "core/GameManager.h"
#include "platform/core/TypeRegistry.h"

namespace nl {

NL_COMPONENT(Exam_LevelManagerLink);

void Exam_LevelManagerLink::describe(Describe<Exam_LevelManagerLink>& d) {
    NL_FIELD(d, levelManager);
}

void Exam_LevelManagerLink::onFirstFrame() {
    if (GameManager* gm = GameManager::ins.get()) gm->LevelManager = levelManager;
}

}  // namespace nl
