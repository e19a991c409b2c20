/*
 * Swaps a text between its tilt words and its touch words as the Device's controls change.
 */
#include "tilt/TouchWords.h"

#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Device.h"
#include "platform/ui/UIText.h"

namespace nl {

NL_COMPONENT(TouchWords);

void TouchWords::describe(Describe<TouchWords>& d) {
    NL_FIELDS(d, Text, touchText);
}

UIText* TouchWords::Target() {
    return Text ? Text.get() : getComponent<UIText>();
}

void TouchWords::onFirstFrame() {
    // Taken before onFrame can overwrite the text, or the tilt words would be lost.
    if (UIText* t = Target()) tiltText_ = t->text;
    onFrame();
}

void TouchWords::onFrame() {
    UIText* t = Target();
    if (!t) return;
    const std::string& words = For(engine(), tiltText_, touchText);
    if (t->text != words) t->text = words;
}

const std::string& TouchWords::For(Engine& engine, const std::string& tilt,
                                   const std::string& touch) {
    Device* device = engine.system<Device>();
    bool byTouch = device && device->controls() == Device::Controls::PhoneTouch;
    // Returns one of the two arguments by reference, so the caller must keep both strings alive
    // while it uses the result.
    return byTouch && !touch.empty() ? touch : tilt;
}

}  // namespace nl
