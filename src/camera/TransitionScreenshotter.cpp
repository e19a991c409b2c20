/*
 * Records what LevelTransitionManager needs to open the next scene: the picture, the player's
 * rotation and the player's position relative to the shooting camera. TakeShot works on the
 * registered instance and leaves the pose in GameManager, then sizes the target, matches the
 * projection, renders and reads the pixels back, in that order.
 */
#include "camera/TransitionScreenshotter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "actors/Player.h"
#include "core/GameManager.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderable.h"
#include "platform/render/Screen.h"

namespace nl {

NL_COMPONENT(TransitionScreenshotter);

void TransitionScreenshotter::describe(Describe<TransitionScreenshotter>& d) {
    NL_FIELDS(d, spriteTexture, renderTexture, fitScreen);
}

void TransitionScreenshotter::TakeShot() {
    GameManager* gm = GameManager::ins.get();
    TransitionScreenshotter* shooter = instance.get();
    if (!gm) return;
    if (!shooter) {
        // Without a shooter the flag is cleared, so the next level won't glide out of an older
        // shot.
        gm->playTransition = false;
        return;
    }
    gm->playTransition = true;
    if (Player* player = Player::ins.get()) {
        gm->cameraToPlayerOffset = player->transform().position() - shooter->transform().position();
        gm->playerRotation = player->transform().rotation();
    }
    Camera* shot = shooter->getComponent<Camera>();
    RenderTexture* target = shooter->renderTexture.get();
    if (!shot) return;
    if (target && shooter->fitScreen) {
        target->width = std::max(1, Screen::width());
        target->height = std::max(1, Screen::height());
    }
    MatchProjection(*shot);
    RenderWithoutPlayer(*shot);
    if (target) target->readInto(shooter->spriteTexture);
}

void TransitionScreenshotter::MatchProjection(Camera& shot) {
    Camera* main = Camera::main();
    if (!main) return;
    shot.backgroundColor = main->backgroundColor;
    int w = 0, h = 0;
    shot.targetSize(w, h);
    // One pixel must span the same world size as on screen: a 540 pixel high target on a 1080
    // pixel high screen turns an orthographic size of 5 into 2.5.
    float ratio = static_cast<float>(h) / static_cast<float>(std::max(1, Screen::height()));
    shot.orthographic = main->orthographic;
    if (main->orthographic) {
        shot.orthographicSize = main->orthographicSize * ratio;
    } else {
        constexpr float degToRad = 3.14159265f / 180.0f;
        // The tangent of the half angle scales with height, not the angle itself: at a ratio of
        // 0.5, 60 degrees becomes about 32.
        shot.fieldOfView =
            2.0f * std::atan(std::tan(main->fieldOfView * degToRad / 2.0f) * ratio) / degToRad;
    }
}

void TransitionScreenshotter::RenderWithoutPlayer(Camera& shot) {
    // Remembers just the renderers switched off here, so those already disabled stay disabled
    // afterwards.
    std::vector<Renderable*> hidden;
    if (Player* player = Player::ins.get())
        for (Renderable* r : player->object().getComponentsInChildren<Renderable>())
            if (r->enabled()) {
                r->setEnabled(false);
                hidden.push_back(r);
            }
    shot.render();
    for (Renderable* r : hidden)
        r->setEnabled(true);
}

}  // namespace nl
