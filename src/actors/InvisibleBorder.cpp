/*
 * Sets the sprite's colour to clear on the first frame and leaves the object active; without a
 * sprite renderer it changes nothing.
 */
#include "actors/InvisibleBorder.h"

#include "platform/core/TypeRegistry.h"
#include "platform/render/SpriteRenderer.h"

namespace nl {

NL_COMPONENT(InvisibleBorder);

void InvisibleBorder::describe(Describe<InvisibleBorder>& d) {
    NL_FIELD(d, spriteRenderer);
}

void InvisibleBorder::onFirstFrame() {
    spriteRenderer = getComponent<SpriteRenderer>();
    if (SpriteRenderer* sprite = spriteRenderer.get()) sprite->color = Color::clear();
}

}  // namespace nl
