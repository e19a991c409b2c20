/*
 * Loads the jar's level when the player enters its trigger, with a sound and a vibration as
 * feedback.
 */
#include "map/NightmareSelectButton.h"

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Device.h"
#include "platform/physics/Collider.h"

namespace nl {

NL_COMPONENT(NightmareSelectButton);

void NightmareSelectButton::describe(Describe<NightmareSelectButton>& d) {
    // NightmareSelectUI overwrites this on its first frame when the house has a level at the jar's
    // index.
    NL_FIELD(d, NightmareSceneName);
}

void NightmareSelectButton::onTriggerEnter(Collider& other) {
    if (other.object().tag() != "Player") return;
    if (GameManager* gm = GameManager::ins.get()) {
        // Set before LoadLevel(), so that the load already finds the transition turned off.
        gm->playTransition = false;
        gm->LoadLevel(NightmareSceneName);
    }
    if (AudioManager* audio = AudioManager::instance.get()) audio->Play("jar");
    engine().system<Device>()->vibrate();
}

}  // namespace nl
