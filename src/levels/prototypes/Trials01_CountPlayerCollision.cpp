/*
 * Passes the player's touches of the object it sits on to the star trial's manager, which does the
 * counting; with no manager present the touch is dropped.
 */
#include "levels/prototypes/Trials01_CountPlayerCollision.h"

#include "levels/prototypes/Trials01LevelManager.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider.h"

namespace nl {

NL_COMPONENT(Trials01_CountPlayerCollision);

void Trials01_CountPlayerCollision::describe(Describe<Trials01_CountPlayerCollision>&) {}

void Trials01_CountPlayerCollision::onTriggerEnter(Collider& other) {
    if (other.object().tag() != "Player") return;
    if (Trials01LevelManager* manager = Trials01LevelManager::instance.get())
        manager->increaseStarsCollected();
}

}  // namespace nl
