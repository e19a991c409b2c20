#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

// The title overlay of the first scene. It shows once per run, with time frozen; its animation
// starts the music, brings back the settings button and, once the tilt lesson is behind the
// player, lets time run again.
//
// The main menu under it (`Menu`, a canvas with a fade group) stays hidden and untouchable while
// the title shows, and comes in once it has gone: the buttons never show through the fading
// title.
class StartMenu : public Behaviour {
public:
    Ref<SceneObject> SettingButton;
    Ref<SceneObject> Menu;

    // How long the menu takes to come in, in real seconds (time is frozen meanwhile).
    static constexpr float kMenuFadeSeconds = 0.4f;

    static void describe(Describe<StartMenu>& d);

    void onFirstFrame() override;
    void onFrame() override;

    void ShowSetting();
    void StartBGM();
    void CheckOnboardingStatus();
    void ShowMenu();

private:
    bool menuComing_ = false;
};

}  // namespace nl
