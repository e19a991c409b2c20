#pragma once
#include <string>

#include "core/LevelManager.h"

namespace nl {

// The tilt onboarding's scene: it makes the scene a played one (the pause button shows), lets the
// world go from the explanation's button (the start menu left time frozen), and once the shielded
// player has caught the chaser shows the win panel, whose button goes on to `nextScene` (the
// loading screen, and so the map).
//
// The explanation is shown once per run: a fall reloads the scene, and the player who has
// started once starts again at once.
class Onboarding_LevelManager : public LevelManager {
public:
    Ref<SceneObject> explanation;  // the "TiltOnboardingCanvas"
    Ref<SceneObject> winPanel;
    std::string nextScene = "LoadingScreen";

    static bool explained;

    static void describe(Describe<Onboarding_LevelManager>& d);

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
    void ResetCheckpoints() override;

    // The explanation's button: the world goes.
    void StartOnboarding();
    // The win panel's button.
    void GoOn();
};

}  // namespace nl
