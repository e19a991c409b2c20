/*
 * Keeps its own running alpha and writes it over the sprite's each frame, so the fade starts from
 * that field and not from the sprite's colour.
 */
#include "camera/Animation_Transparency.h"

#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/SpriteRenderer.h"

namespace nl {

NL_COMPONENT(Animation_Transparency);

void Animation_Transparency::describe(Describe<Animation_Transparency>& d) {
    NL_FIELDS(d, sr, alpha, changeInAlphaPerSecond);
}

void Animation_Transparency::onFirstFrame() {
    sr = getComponent<SpriteRenderer>();
}

void Animation_Transparency::onFrame() {
    // Scaled by frame time: from 1 at -0.5 it reaches 0 after two seconds.
    alpha += changeInAlphaPerSecond * engine().time().frameTime();
    if (SpriteRenderer* sprite = sr.get()) sprite->color.a = alpha;
}

}  // namespace nl
