/*
 * Compares the safe area's shape, not the full screen's, with the design size and picks one of two
 * fit values.
 */
#include "camera/CanvasSizer.h"

#include "platform/core/TypeRegistry.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"

namespace nl {

NL_COMPONENT(CanvasSizer);

void CanvasSizer::Fit() {
    Canvas* canvas = getComponent<Canvas>();
    // The design height is a divisor below.
    if (!canvas || Screen::height() == 0 || canvas->designSize.y <= 0) return;
    float layout = canvas->designSize.x / canvas->designSize.y;
    float safe = Screen::safeWidth() / Screen::safeHeight();
    canvas->fitWidthToHeight = safe < layout ? 0.0f : 1.0f;
}

}  // namespace nl
