#pragma once
#include <functional>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Event.h"
#include "platform/ui/UIListener.h"

namespace nl {

// A button: a pointer pressed on its element (on a graphic that takes touches, on its object or
// below it) and released over it clicks it, which calls the listeners authored in `onClick`, then
// those added in code. While pressed, and while not interactable, it tints the graphics of its own
// object. Clicks work at a time scale of 0 (the pause panel).
class UIButton : public Component {
public:
    bool interactable = true;
    std::vector<UIListener> onClick;
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    static void describe(Describe<UIButton>& d);
    void onDisable() override;

    // Adds a listener in code; the token removes it again.
    Event<>::Token addListener(std::function<void()> listener, const void* owner = nullptr);
    void removeListener(Event<>::Token token) { clicked_.remove(token); }
    void removeListenersOf(const void* owner) { clicked_.removeOwner(owner); }
    void removeAllListeners() { clicked_.clear(); }

    // Clicks it as a pointer would (nothing happens while it is not interactable).
    void click();
    bool pressed() const { return pressed_; }
    void setPressed(bool pressed);
    // Shows the button's state on its own graphics.
    void applyTint(bool groupInteractable);

private:
    Event<> clicked_;
    bool pressed_ = false;
    void clickOperation() { click(); }
};

}  // namespace nl
