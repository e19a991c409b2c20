/*
 * Lets the player switch thumb steering on or off and keeps the choice. The saved record is loaded
 * and handed to the Device on the first frame; from then on the toggle is redrawn every frame from
 * the choice or, before there is one, from what the Device steers by.
 */
#include "tilt/TouchSteeringUI.h"

#include "core/SaveGameData.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Device.h"
#include "platform/ui/UIImage.h"

namespace nl {

NL_COMPONENT(TouchSteeringUI);

void TouchSteeringUI::describe(Describe<TouchSteeringUI>& d) {
    NL_FIELDS(d, TouchSteeringToggle, TouchSteeringTick, TickedCircle, EmptyCircle, data);
    d.op("TouchSteeringStates", &TouchSteeringUI::TouchSteeringStates);
}

void TouchSteeringUI::onFirstFrame() {
    if (auto stored = SaveGameData::LoadTouchSteeringData()) data = *stored;
    Apply();
    engine().system<Device>()->setTouchSteeringTold(data.TouchSteeringTold);
    Show();
}

// The device turns touch steering on by itself and tells the player once: both show here.
void TouchSteeringUI::onFrame() {
    Show();
    // The flag ends this check early once it is set, so the file is written on one frame and not
    // on every later one.
    if (data.TouchSteeringTold || !engine().system<Device>()->touchSteeringTold()) return;
    data.TouchSteeringTold = true;
    Save();
}

// The device's choice until the player's: the toggle turns over what steers now.
bool TouchSteeringUI::Steering() const {
    if (data.TouchSteeringChosen) return data.TouchSteeringEnabled;
    return engine().system<Device>()->controls() == Device::Controls::PhoneTouch;
}

void TouchSteeringUI::TouchSteeringStates() {
    // Steering must be asked before TouchSteeringChosen is set, while it can still answer for the
    // Device. If touch took over by itself, the first press stores false here and Apply sends Off.
    data.TouchSteeringEnabled = !Steering();
    data.TouchSteeringChosen = true;
    Apply();
    Show();
    Save();
}

void TouchSteeringUI::Apply() {
    using Choice = Device::TouchSteering;
    Choice c = !data.TouchSteeringChosen   ? Choice::Automatic
               : data.TouchSteeringEnabled ? Choice::On
                                           : Choice::Off;
    engine().system<Device>()->chooseTouchSteering(c);
}

void TouchSteeringUI::Show() {
    bool phone = engine().system<Device>()->controls() != Device::Controls::Desktop;
    if (TouchSteeringToggle && TouchSteeringToggle->activeFlag() != phone)
        TouchSteeringToggle->setActive(phone);
    if (UIImage* tick = TouchSteeringTick.get()) {
        const std::string& sprite = Steering() ? TickedCircle : EmptyCircle;
        // Runs every frame, so the sprite is assigned only when it differs.
        if (tick->sprite != sprite) tick->sprite = sprite;
    }
}

void TouchSteeringUI::Save() {
    SaveGameData::SaveTouchSteeringData(data);
}

}  // namespace nl
