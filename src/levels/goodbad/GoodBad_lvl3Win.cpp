/*
 * Pauses the game when the dreamer touches the goal and starts the goal's animation; the level is
 * completed only by a separate call to CompleteLevel, registered by name for that animation.
 */
#include "levels/goodbad/GoodBad_lvl3Win.h"

#include "core/GameManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Device.h"
#include "platform/physics/Collider.h"

namespace nl {

NL_COMPONENT(GoodBad_lvl3Win);

void GoodBad_lvl3Win::describe(Describe<GoodBad_lvl3Win>& d) {
    d.op("CompleteLevel", &GoodBad_lvl3Win::CompleteLevel);
}

void GoodBad_lvl3Win::onTriggerEnter(Collider& other) {
    if (other.object().tag() != "Dreamer") return;
    engine().system<Device>()->vibrate();
    if (GameManager* gm = GameManager::ins.get()) gm->Pause();
    // The animator must be on this same object, as nothing else here leads on to CompleteLevel.
    if (Animator* animator = getComponent<Animator>()) animator->setTrigger("Reached");
}

void GoodBad_lvl3Win::CompleteLevel() {
    if (GameManager* gm = GameManager::ins.get()) gm->LEVELCOMPLETE();
}

}  // namespace nl
