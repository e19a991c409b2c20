/*
 * Turns the player's entry into this trigger into a level win. Colliders with other tags are
 * ignored; for the player, a sound call and a vibration come before the manager's Win, which is
 * skipped when no manager is set.
 */
#include "levels/goodbad/GoodBadDreamerBehavior.h"

#include "core/AudioManager.h"
#include "levels/goodbad/GoodBadLevelManager.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Device.h"
#include "platform/physics/Collider.h"

namespace nl {

NL_COMPONENT(GoodBadDreamerBehavior);

void GoodBadDreamerBehavior::describe(Describe<GoodBadDreamerBehavior>& d) {
    NL_FIELD(d, LevelManager);
}

void GoodBadDreamerBehavior::onTriggerEnter(Collider& other) {
    if (other.object().tag() != "Player") return;
    if (AudioManager* audio = AudioManager::instance.get()) audio->Play("", false);
    engine().system<Device>()->vibrate();
    if (GoodBadLevelManager* manager = LevelManager.get()) manager->Win();
}

}  // namespace nl
