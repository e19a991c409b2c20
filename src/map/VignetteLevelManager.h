#pragma once
#include <vector>

#include "core/LevelManager.h"

namespace nl {

class VignetteHouse;

// The dream map's hub: it shows each house's lock state, runs the seed tutorial on the first
// visits (the clouds open when the last seed has grown) and otherwise starts the player at the
// spawn point with the clouds opening and every seed already a flower.
class VignetteLevelManager : public LevelManager {
public:
    std::vector<Ref<VignetteHouse>> vignettes;
    Ref<SceneObject> skipTutorialSpawn;
    static Ref<VignetteLevelManager> instance;
    int seedCount = 0;

    static void describe(Describe<VignetteLevelManager>& d);

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;

    void UpdateVignetteHouseVisuals();
    void UnfreezeVignette();
    void PlayButtonPauseSound();

private:
    void GatherHouses();
    void SkipTutorial();
    void SeedGrowHandler();
    void OpenClouds();
    void TransformSeeds();

    bool isHub_ = false;
};

}  // namespace nl
