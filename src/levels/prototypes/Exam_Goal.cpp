/*
 * Hides the win panel at the first frame, then pauses the game and shows the panel when an object
 * tagged "Player" enters the trigger.
 */
#include "levels/prototypes/Exam_Goal.h"

#include "core/GameManager.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider.h"

namespace nl {

NL_COMPONENT(Exam_Goal);

void Exam_Goal::describe(Describe<Exam_Goal>& d) {
    NL_FIELD(d, winPanel);
}

void Exam_Goal::onFirstFrame() {
    if (winPanel) winPanel->setActive(false);
}

void Exam_Goal::onTriggerEnter(Collider& other) {
    if (other.object().tag() != "Player") return;
    if (GameManager* gm = GameManager::ins.get()) gm->Pause();
    if (winPanel) winPanel->setActive(true);
}

}  // namespace nl
