/*
 * Destroys the star when a Player-tagged object stops touching it; the contact's start does
 * nothing.
 */
#include "levels/pressure/Underwater_FakeStar.h"

#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collision.h"

namespace nl {

NL_COMPONENT(Underwater_FakeStar);

void Underwater_FakeStar::onCollisionExit(const Collision& collision) {
    if (collision.otherObject && collision.otherObject->compareTag("Player"))
        engine().destroy(object());
}

}  // namespace nl
