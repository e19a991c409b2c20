#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

class HealthyCycleLevelManager;

// The balance level's dreamer. Its animations hand the real plank to the player once the player
// sits on its head, and clear the scene and finish the level when the last wave is won.
class PressureLvl3Dreamer : public Behaviour {
public:
    Ref<SceneObject> FakePlane;
    Ref<SceneObject> BottomPlane;
    Ref<SceneObject> RotateCenter;
    Ref<SceneObject> BoxHolder;
    Ref<HealthyCycleLevelManager> HCManager;
    Ref<SceneObject> TightRope;

    static void describe(Describe<PressureLvl3Dreamer>& d);

    // Called by the dreamer's animations.
    void SwitchToActualPlane();
    void DeactivateEverythingElse();
    void LevelWin();
};

}  // namespace nl
