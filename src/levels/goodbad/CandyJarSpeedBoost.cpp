/*
 * Gives the touching player's body one push, as an impulse or a force depending on impulseMode,
 * along with a sound and a vibration, then destroys the star.
 */
#include "levels/goodbad/CandyJarSpeedBoost.h"

#include "core/AudioManager.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Device.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"

namespace nl {

NL_COMPONENT(CandyJarSpeedBoost);

void CandyJarSpeedBoost::describe(Describe<CandyJarSpeedBoost>& d) {
    NL_FIELDS(d, force, impulseMode);
}

void CandyJarSpeedBoost::onTriggerStay(Collider& other) {
    if (used_ || other.object().tag() != "Player") return;
    used_ = true;
    if (AudioManager* audio = AudioManager::instance.get()) audio->Play("star", false);
    engine().system<Device>()->vibrate();
    // A player collider without a body gets no push, but the star is used up all the same.
    if (Body* body = other.attachedBody()) {
        if (impulseMode)
            body->addImpulse({force.x, force.y});
        else
            body->addForce({force.x, force.y});
    }
    engine().destroy(object());
}

}  // namespace nl
