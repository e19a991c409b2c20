#pragma once
#include "platform/core/Component.h"
#include "platform/core/Describe.h"

namespace nl {

// Fades and switches a whole UI subtree: its alpha multiplies every graphic below it (nested
// groups multiply), `interactable` off makes its buttons ignore the pointer, and
// `blocksTouches` off lets the pointer pass through it to what lies behind.
class UIFadeGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksTouches = true;

    static void describe(Describe<UIFadeGroup>& d);
};

}  // namespace nl
