/*
 * Vibrates the device when a collision begins with an object tagged Player; a collision with
 * another object, or with none, does nothing.
 */
#include "actors/VibrateOnCollision.h"

#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Device.h"
#include "platform/physics/Collision.h"

namespace nl {

NL_COMPONENT(VibrateOnCollision);

void VibrateOnCollision::onCollisionEnter(const Collision& collision) {
    if (collision.otherObject && collision.otherObject->compareTag("Player"))
        engine().system<Device>()->vibrate();
}

}  // namespace nl
