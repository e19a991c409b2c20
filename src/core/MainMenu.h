#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

// The main menu's buttons: play goes on to the scene after this one in the build order (the
// loading screen), quit closes the game.
//
// Until the tilt lesson has been won once, play opens `onboardingScene` instead, the tilt
// onboarding, which leads on to the loading screen when won. Time stays frozen from the start
// menu until the onboarding lets it go; when there is no onboarding to play, play lets it go.
class MainMenu : public Behaviour {
public:
    std::string onboardingScene;

    static void describe(Describe<MainMenu>& d);

    void PlayGame();
    void QuitGame();
};

}  // namespace nl
