#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"
#include "platform/core/Ref.h"

namespace nl {

class UIText;
class UILayout;

// The main menu's buttons: play goes on to the scene after this one in the build order (the
// loading screen), quit closes the game.
//
// Until the tilt lesson has been won once, play opens `onboardingScene` instead, the tilt
// onboarding, which leads on to the loading screen when won. Time stays frozen from the start
// menu until the onboarding lets it go; when there is no onboarding to play, play lets it go.
//
// The hint under the buttons names the controls of the device in hand, and there is no Quit
// button where quitting means nothing (a browser). The language button names the language the
// texts are in, by its own name; each press moves on to the next language.
class MainMenu : public Behaviour {
public:
    std::string onboardingScene;
    Ref<UIText> hint;
    std::string phoneHint;
    std::string touchHint;
    Ref<SceneObject> quitButton;
    Ref<UIText> languageLabel;

    static void describe(Describe<MainMenu>& d);

    void onFirstFrame() override;
    void onFrame() override;

    void PlayGame();
    void QuitGame();
    void NextLanguage();

private:
    std::string desktopHint_;
};

}  // namespace nl
