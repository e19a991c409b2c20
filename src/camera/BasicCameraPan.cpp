/*
 * Looks up the main camera and the tagged player once, then copies the player's x to the camera
 * each frame.
 */
#include "camera/BasicCameraPan.h"

#include "camera/LevelTransitionManager.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Camera.h"

namespace nl {

NL_COMPONENT(BasicCameraPan);

void BasicCameraPan::describe(Describe<BasicCameraPan>& d) {
    NL_FIELDS(d, cam, player);
}

void BasicCameraPan::onFirstFrame() {
    Camera* main = Camera::main();
    cam = main ? &main->object() : nullptr;
    player = engine().findWithTag("Player");
}

void BasicCameraPan::onFrame() {
    LevelTransitionManager* transition = LevelTransitionManager::Instance();
    // Leaves the camera's position to the running transition, which this write would otherwise
    // override.
    if (transition && transition->Transitioning()) return;
    if (!cam || !player) return;
    cam->transform().setPosition({player->transform().position().x, 0, -0.5f});
}

}  // namespace nl
