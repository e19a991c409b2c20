/*
 * Runs a button's clicks and colours its graphics. click() calls the authored listeners before
 * those added in code, while setPressed() only stores the state, which shows at the next
 * applyTint().
 */
#include "platform/ui/UIButton.h"

#include "platform/core/SceneObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/UIGraphic.h"

namespace nl {

NL_COMPONENT(UIButton);

void UIButton::describe(Describe<UIButton>& d) {
    NL_FIELDS(d, interactable, onClick, normalColor, pressedColor, disabledColor);
    d.op("Click", &UIButton::clickOperation);
}

void UIButton::onDisable() {
    // Without this, a button disabled while held down would still count as pressed when enabled
    // again.
    pressed_ = false;
}

Event<>::Token UIButton::addListener(std::function<void()> listener, const void* owner) {
    return clicked_.add(std::move(listener), owner);
}

void UIButton::click() {
    if (!interactable || !activeAndEnabled()) return;
    std::string owner = "UIButton " + object().path();
    auto listeners = onClick;  // a listener may change the list
    for (const UIListener& l : listeners)
        l.call(owner);
    clicked_.fire();
}

void UIButton::setPressed(bool pressed) {
    pressed_ = pressed;
}

void UIButton::applyTint(bool groupInteractable) {
    // Disabled wins over pressed, and either the button or its group can disable it.
    Color tint = !(interactable && groupInteractable) ? disabledColor
                 : pressed_                           ? pressedColor
                                                      : normalColor;
    for (auto& c : object().components())
        if (auto* g = dynamic_cast<UIGraphic*>(c.get())) g->tint = tint;
}

}  // namespace nl
