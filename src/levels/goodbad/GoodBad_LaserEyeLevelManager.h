#pragma once
#include <string>

#include <vector>

#include "core/LevelManager.h"
#include "platform/core/Describe.h"
#include "platform/ui/Translatable.h"

namespace nl {

class GoodBad_Collectibles;

// The laser level: points from collectibles, kept across deaths for the whole run, open the lock
// at three, and the door or the black hole then completes the level.
class GoodBad_LaserEyeLevelManager : public LevelManager {
public:
    static Ref<GoodBad_LaserEyeLevelManager> ins;
    // Child positions under collectiblesParent, in pickup order; survives scene reloads, not saved.
    static std::vector<int> collected;

    std::vector<Ref<GoodBad_Collectibles>> collectibles;
    Ref<SceneObject> collectiblesParent;
    std::vector<Ref<SceneObject>> FootprintRoute;
    Ref<SceneObject> Lock;
    bool LockActive = true;
    Ref<SceneObject> BlackHole;
    std::string lossLine =
        translatable("A laser beam caught you. Fly past while the eye is closed!");

    static void describe(Describe<GoodBad_LaserEyeLevelManager>& d);

    static int Points() { return static_cast<int>(collected.size()); }

    void onCreate() override;
    void onFirstFrame() override;
    void onPhysicsStep() override;

    void PickupCollectible(GoodBad_Collectibles& collectible);
    void ResetCheckpoints() override;

    static void Lose();
    static void Win();

private:
    void ApplyPointEffects();
    void CollectedAllThings();
};

}  // namespace nl
