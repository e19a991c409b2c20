/*
 * Turns the player's first touch into a shield: feedback is played, the shield object is
 * activated, the hint is hidden and the pick-up destroys itself.
 */
#include "levels/pressure/Pressure_Lvl1_ShieldPickUp.h"

#include "core/AudioManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Device.h"
#include "platform/physics/Collider.h"

namespace nl {

NL_COMPONENT(Pressure_Lvl1_ShieldPickUp);

void Pressure_Lvl1_ShieldPickUp::describe(Describe<Pressure_Lvl1_ShieldPickUp>& d) {
    NL_FIELDS(d, Shield, Hint);
}

void Pressure_Lvl1_ShieldPickUp::onTriggerEnter(Collider& other) {
    if (taken_ || !other.object().compareTag("Player")) return;
    // Set before anything else, so another contact before the object is gone cannot give the
    // shield twice.
    taken_ = true;
    if (AudioManager* audio = AudioManager::instance.get()) audio->Play("collect");
    engine().system<Device>()->vibrate();
    if (SceneObject* shield = Shield.get())
        shield->setActive(true);
    else
        Log::warning("The shield pick-up \"" + object().path() + "\" has no shield to give.");
    if (SceneObject* hint = Hint.get()) hint->setActive(false);
    // The pick-up goes even when no shield was set; the warning is then the sole trace.
    engine().destroy(object());
}

}  // namespace nl
