#include "camera/TransitionScreenshotter.h"

#include <cmath>

#include "actors/Player.h"
#include "core/GameManager.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Screen.h"

namespace nl {

NL_COMPONENT(TransitionScreenshotter);

void TransitionScreenshotter::describe(Describe<TransitionScreenshotter>& d) {
    d.field("spriteTexture", &TransitionScreenshotter::spriteTexture)
        .field("renderTexture", &TransitionScreenshotter::renderTexture);
}

void TransitionScreenshotter::TakeShot() {
    GameManager* gm = GameManager::ins.get();
    TransitionScreenshotter* shooter = instance.get();
    if (!gm) return;
    if (!shooter) {
        gm->playTransition = false;
        return;
    }
    gm->playTransition = true;
    if (Player* player = Player::ins.get()) {
        gm->cameraToPlayerOffset = player->transform().position() - shooter->transform().position();
        gm->playerRotation = player->transform().rotation();
    }
    Camera* shot = shooter->getComponent<Camera>();
    Camera* main = Camera::main();
    RenderTexture* target = shooter->renderTexture.get();
    if (!shot) return;
    if (main) {
        shot->backgroundColor = main->backgroundColor;
        int w = 0, h = 0;
        shot->targetSize(w, h);
        float ratio = static_cast<float>(h) / static_cast<float>(std::max(1, Screen::height()));
        shot->orthographic = main->orthographic;
        if (main->orthographic) {
            shot->orthographicSize = main->orthographicSize * ratio;
        } else {
            constexpr float degToRad = 3.14159265f / 180.0f;
            shot->fieldOfView =
                2.0f * std::atan(std::tan(main->fieldOfView * degToRad / 2.0f) * ratio) / degToRad;
        }
    }
    shot->render();
    if (target) target->readInto(shooter->spriteTexture);
}

}  // namespace nl
