#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"
#include "tilt/TouchSteeringData.h"

namespace nl {

class UIImage;

// The pause panel's touch steering toggle, beside the vibration toggle on the settings canvas.
// Until the player turns it either way, touch steers only where no motion sensor answers; their
// choice is kept in its own save file (with whether they have been told that the thumb steers),
// and the game's own switch-on never overrides it. The toggle shows only on a phone: a desktop has
// no thumb on its screen to steer with.
class TouchSteeringUI : public Behaviour {
public:
    Ref<SceneObject> TouchSteeringToggle;  // the toggle with its label
    Ref<UIImage> TouchSteeringTick;        // the toggle's circle
    std::string TickedCircle;
    std::string EmptyCircle;
    TouchSteeringData data;

    static void describe(Describe<TouchSteeringUI>& d);

    void onFirstFrame() override;
    void onFrame() override;

    void TouchSteeringStates();

private:
    bool Steering() const;
    void Apply();
    void Show();
    void Save();
};

}  // namespace nl
