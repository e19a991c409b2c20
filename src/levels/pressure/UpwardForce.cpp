/*
 * Adds the same configured force to a body on every physics step, looking the body up on its own
 * object if none was set.
 */
#include "levels/pressure/UpwardForce.h"

#include "platform/core/TypeRegistry.h"
#include "platform/physics/Body.h"

namespace nl {

NL_COMPONENT(UpwardForce);

void UpwardForce::describe(Describe<UpwardForce>& d) {
    NL_FIELDS(d, rb, yForce, xForce);
}

void UpwardForce::onFirstFrame() {
    if (!rb) rb = getComponent<Body>();
}

void UpwardForce::onPhysicsStep() {
    if (Body* body = rb.get()) body->addForce({xForce, yForce});
}

}  // namespace nl
