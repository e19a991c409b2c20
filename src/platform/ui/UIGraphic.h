#pragma once
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"

namespace nl {

struct UIDrawContext;

// Something a canvas draws in its element's rectangle: images and texts. One that takes touches
// catches the pointer for the buttons on its object and above it.
class UIGraphic : public Component {
public:
    Color color;
    bool takesTouches = true;

    static void describe(Describe<UIGraphic>& d);
    virtual void draw(const UIDrawContext& context) = 0;

    // A button's tint on top of `color` (pressed, disabled); not authored.
    Color tint;

protected:
    Color drawnColor(float groupAlpha) const {
        return {color.r * tint.r, color.g * tint.g, color.b * tint.b,
                color.a * tint.a * groupAlpha};
    }
};

}  // namespace nl
