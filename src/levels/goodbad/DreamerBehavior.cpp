/*
 * Moves an object along x by speed times frame time and turns it at two bounds. Each frame tests
 * the bounds before stepping, so a step may overshoot a bound until the next frame turns it.
 */
#include "levels/goodbad/DreamerBehavior.h"

#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/SpriteRenderer.h"

namespace nl {

NL_COMPONENT(DreamerBehavior);

void DreamerBehavior::describe(Describe<DreamerBehavior>& d) {
    NL_FIELDS(d, MovingSpeed, PatrolxLeast, PatrolxMost, MovingDir);
}

void DreamerBehavior::onFirstFrame() {
    DreamSpriteRenderer = getComponent<SpriteRenderer>();
}

// The sprite faces left as drawn; mirrored, it walks right.
void DreamerBehavior::onFrame() {
    Vec3 p = transform().position();
    SpriteRenderer* sr = DreamSpriteRenderer.get();
    // Setting the direction outright, not negating it, keeps an object still past the bound from
    // turning again.
    if (p.x <= PatrolxLeast) {
        MovingDir = 1;
        if (sr) sr->flipX = true;
    }
    if (p.x >= PatrolxMost) {
        MovingDir = -1;
        if (sr) sr->flipX = false;
    }
    transform().setPosition({p.x + engine().time().frameTime() * MovingDir * MovingSpeed, p.y, 0});
}

}  // namespace nl
