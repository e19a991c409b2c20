#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

// The title overlay of the first scene. It shows once per run, with time frozen; its animation
// starts the music, brings back the settings button and, once the tilt lesson is behind the
// player, lets time run again.
class StartMenu : public Behaviour {
public:
    Ref<SceneObject> SettingButton;

    static void describe(Describe<StartMenu>& d);

    void onFirstFrame() override;

    void ShowSetting();
    void StartBGM();
    void CheckOnboardingStatus();
};

}  // namespace nl
