#include "actors/Bedroom_Nightmare.h"

#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider.h"

namespace nl {

NL_COMPONENT(Bedroom_Nightmare);

void Bedroom_Nightmare::onTriggerEnter(Collider& other) {
    if (other.object().compareTag("Player")) {
        // The player walking past the figure is all the bedroom needs to know; nothing follows.
    }
}

}  // namespace nl
