/*
 * Fades the image on its own object toward half black, rewriting the image's colour from one alpha
 * value in each frame.
 */
#include "camera/Scene_AnimateIn.h"

#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/UIImage.h"

namespace nl {

NL_COMPONENT(Scene_AnimateIn);

void Scene_AnimateIn::describe(Describe<Scene_AnimateIn>& d) {
    NL_FIELDS(d, image, alpha);
    d.op("GameOverPanelReset", &Scene_AnimateIn::GameOverPanelReset);
}

void Scene_AnimateIn::onFirstFrame() {
    image = getComponent<UIImage>();
    alpha = 0;
}

void Scene_AnimateIn::onFrame() {
    // From 0 this takes about five seconds; the last step may pass 0.5 slightly.
    if (alpha < 0.5f) alpha += 0.1f * engine().time().frameTime();
    if (UIImage* img = image.get()) img->color = {0, 0, 0, alpha};
}

void Scene_AnimateIn::GameOverPanelReset() {
    alpha = 0;
    if (UIImage* img = image.get()) img->color = {1, 1, 1, 0};
}

}  // namespace nl
