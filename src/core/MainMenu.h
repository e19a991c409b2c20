#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

// The main menu's buttons: play goes on to the scene after this one in the build order (the
// loading screen), quit closes the game.
class MainMenu : public Behaviour {
public:
    static void describe(Describe<MainMenu>& d);

    void PlayGame();
    void QuitGame();
};

}  // namespace nl
