/*
 * Switches the dreamer's body into the simulation, on each physics step while floating is set or
 * when FloatUpAnimation is called directly, and frees its x position on request.
 */
#include "levels/pressure/DreamerUnderwaterBehaviour.h"

#include "platform/core/TypeRegistry.h"
#include "platform/physics/Body.h"

namespace nl {

NL_COMPONENT(DreamerUnderwaterBehaviour);

void DreamerUnderwaterBehaviour::describe(Describe<DreamerUnderwaterBehaviour>& d) {
    NL_FIELDS(d, rb, floating);
    d.op("FloatUpAnimation", &DreamerUnderwaterBehaviour::FloatUpAnimation)
        .op("ChangeRigidbodyStatus", &DreamerUnderwaterBehaviour::ChangeRigidbodyStatus);
}

void DreamerUnderwaterBehaviour::onFirstFrame() {
    // A body linked beforehand is kept; otherwise the one on this object is used.
    if (!rb) rb = getComponent<Body>();
}

void DreamerUnderwaterBehaviour::onPhysicsStep() {
    if (floating) FloatUpAnimation();
}

void DreamerUnderwaterBehaviour::FloatUpAnimation() {
    if (Body* body = rb.get()) body->setSimulated(true);
}

void DreamerUnderwaterBehaviour::ChangeRigidbodyStatus() {
    // Clears the x bit alone, so the other constraints stay as they were.
    if (Body* body = rb.get())
        body->setConstraints(body->constraints() & ~BodyConstraints::FreezePositionX);
}

}  // namespace nl
