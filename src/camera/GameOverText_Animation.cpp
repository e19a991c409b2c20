#include "camera/GameOverText_Animation.h"

#include <functional>

#include "platform/core/TypeRegistry.h"

namespace nl {

NL_COMPONENT(GameOverText_Animation);

void GameOverText_Animation::describe(Describe<GameOverText_Animation>& d) {
    d.field("rng", &GameOverText_Animation::rng)
        .field("startPos", &GameOverText_Animation::startPos)
        .op("JitterAnimation", &GameOverText_Animation::JitterAnimation);
}

void GameOverText_Animation::onFirstFrame() {
    startPos = transform().position();
    // Seeded from the object's place in the scene, so that a headless run repeats.
    random_.seed(
        static_cast<std::minstd_rand::result_type>(std::hash<std::string>{}(object().path())));
}

void GameOverText_Animation::onFrame() {
    invoke("JitterAnimation", 0.5f);
}

void GameOverText_Animation::JitterAnimation() {
    rng = static_cast<float>(std::uniform_int_distribution<int>(-5, 4)(random_));
    transform().setPosition(startPos + Vec3{rng, rng, 0});
}

}  // namespace nl
