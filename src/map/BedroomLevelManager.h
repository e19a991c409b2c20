#pragma once
#include "core/LevelManager.h"
#include "core/SoundName.h"

namespace nl {

// What the two bedrooms share: the child sleeps unhappily while the house's dreams are not all
// cleared, and happily, with the window open, once the house is completed. Entering the dream
// completes the bedroom, and the game manager's routing leads on to the house's first level.
class BedroomLevelManager : public LevelManager {
public:
    Ref<SceneObject> happySpawnPoint;
    Ref<SceneObject> openWindow;
    Ref<SceneObject> happyDreamer;
    Ref<SceneObject> unhappyDreamer;

    static void describe(Describe<BedroomLevelManager>& d);

    void onCreate() override;
    void onFirstFrame() override;

    // The house of the hierarchy this bedroom belongs to, and its music.
    virtual const char* HouseName() const = 0;
    virtual SoundName BackgroundLoop() const = 0;

private:
    void SetUpUnhappyRoom();
    void SetUpHappyRoom();
};

}  // namespace nl
