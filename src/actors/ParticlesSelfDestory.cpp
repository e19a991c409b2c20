/*
 * Looks up the object's own particle system once, then checks it at every physics step and
 * destroys the whole object when the system is no longer alive.
 */
#include "actors/ParticlesSelfDestory.h"

#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/ParticleSystem.h"

namespace nl {

NL_COMPONENT(ParticlesSelfDestory);

void ParticlesSelfDestory::describe(Describe<ParticlesSelfDestory>& d) {
    NL_FIELD(d, ps);
}

void ParticlesSelfDestory::onFirstFrame() {
    ps = getComponent<ParticleSystem>();
}

void ParticlesSelfDestory::onPhysicsStep() {
    ParticleSystem* system = ps.get();
    if (system && !system->isAlive()) engine().destroy(object());
}

}  // namespace nl
