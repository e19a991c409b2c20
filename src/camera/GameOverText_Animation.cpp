/*
 * Remembers the starting position once and sets each jump relative to it, so the offsets never add
 * up and the text stays near its place.
 */
#include "camera/GameOverText_Animation.h"

#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"

namespace nl {

NL_COMPONENT(GameOverText_Animation);

void GameOverText_Animation::describe(Describe<GameOverText_Animation>& d) {
    NL_FIELDS(d, rng, startPos);
    d.op("JitterAnimation", &GameOverText_Animation::JitterAnimation);
}

void GameOverText_Animation::onFirstFrame() {
    startPos = transform().position();
}

void GameOverText_Animation::onFrame() {
    callOperationLater("JitterAnimation", 0.5f);
}

void GameOverText_Animation::JitterAnimation() {
    // One number serves both axes: -3 puts the text at (-3, -3) from its start.
    rng = static_cast<float>(engine().random().range(-5, 5));
    transform().setPosition(startPos + Vec3{rng, rng, 0});
}

}  // namespace nl
