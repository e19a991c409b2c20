/*
 * Counts the pointers that are down on an element, and at each press or release calls the
 * listeners set in content, then fires the event for code.
 */
#include "platform/ui/UIPointerHandler.h"

#include "platform/core/SceneObject.h"
#include "platform/core/TypeRegistry.h"

namespace nl {

NL_COMPONENT(UIPointerHandler);

void UIPointerHandler::describe(Describe<UIPointerHandler>& d) {
    NL_FIELDS(d, onPress, onRelease);
}

void UIPointerHandler::onDisable() {
    holders_ = 0;
}

void UIPointerHandler::pointerDown(Vec2 screen) {
    ++holders_;
    std::string owner = "UIPointerHandler " + object().path();
    // A copy, so a listener that changes onPress does not upset the loop.
    auto listeners = onPress;
    for (const UIListener& l : listeners)
        l.call(owner);
    pressed.fire(screen);
}

void UIPointerHandler::pointerUp(Vec2 screen) {
    // A release that comes after onDisable cleared the count must not take it below zero.
    if (holders_ > 0) --holders_;
    std::string owner = "UIPointerHandler " + object().path();
    auto listeners = onRelease;
    for (const UIListener& l : listeners)
        l.call(owner);
    released.fire(screen);
}

}  // namespace nl
