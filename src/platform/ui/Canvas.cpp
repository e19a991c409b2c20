/*
 * Ties a canvas to the UI system while it is enabled and converts between screen pixels and canvas
 * units. The root rectangle is divided by the same scale factor that layout later multiplies by,
 * so the two must stay in step.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Screen.h"
#include "platform/ui/UISystem.h"

namespace nl {

NL_COMPONENT(Canvas);

void Canvas::describe(Describe<Canvas>& d) {
    NL_FIELDS(d, designSize, fitWidthToHeight, drawOrder, keepAcrossLoads);
}

void Canvas::onCreate() {
    if (keepAcrossLoads) engine().keepAcrossLoads(transform().root().object());
}

void Canvas::onEnable() {
    if (auto* ui = engine().system<UISystem>()) ui->add(*this);
}

void Canvas::onDisable() {
    if (auto* ui = engine().system<UISystem>()) ui->remove(*this);
}

float Canvas::scaleFactor() const {
    float rw = std::max(1.0f, designSize.x), rh = std::max(1.0f, designSize.y);
    float byWidth = std::log2(Screen::safeWidth() / rw);
    float byHeight = std::log2(Screen::safeHeight() / rh);
    float m = std::clamp(fitWidthToHeight, 0.0f, 1.0f);
    // Blending logarithms gives a geometric mean. For a 2960x1440 design on a 1480x1440 safe area
    // the logs are -1 and 0, so m = 0.5 gives 2^-0.5, about 0.71.
    return std::exp2(byWidth + (byHeight - byWidth) * m);
}

// The layout keeps to the screen's safe area, clear of a notch and the rounded corners.
UIRect Canvas::rootRect() const {
    float s = scaleFactor();
    Screen::SafeInsets in = Screen::safeInsets();
    return {in.left / s, in.bottom / s, Screen::safeWidth() / s, Screen::safeHeight() / s};
}

bool Canvas::isRoot() const {
    for (SceneObject* o = object().parentObject(); o; o = o->parentObject())
        if (o->getComponent<Canvas>()) return false;
    return true;
}

}  // namespace nl
