/*
 * Answers a collision with an object tagged Enemy by swapping this drop for a clone of Nightmare.
 */
#include "actors/DreamFuel.h"

#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collision.h"

namespace nl {

NL_COMPONENT(DreamFuel);

void DreamFuel::describe(Describe<DreamFuel>& d) {
    NL_FIELD(d, Nightmare);
}

void DreamFuel::onCollisionEnter(const Collision& collision) {
    if (!collision.otherObject || collision.otherObject->tag() != "Enemy") return;
    // With no Nightmare set, the drop still goes and nothing replaces it.
    if (SceneObject* nightmare = Nightmare.get())
        engine().clone(*nightmare, transform().position(), transform().rotation());
    engine().destroy(object());
}

}  // namespace nl
