#pragma once
#include <vector>

#include "core/LevelManager.h"

namespace nl {

class CandyJarHand;
class Goodbad_lvl3_Checkpoint;

// The candy jar chase: a hand slides after the dreamer, who follows the dreamwalker towards a
// dreamcatcher. The furthest checkpoint reached survives the reload after a loss (never saved),
// so the chase starts again from there with the hand already moving. Its scene object is named
// "GoodBadLevelManager3" for the routing.
class GoodBad_CandyJarLevelManager : public LevelManager {
public:
    // -1 = no checkpoint reached.
    static int checkpointIndex;

    Ref<SceneObject> checkpointParent;
    Ref<SceneObject> dreamwalker;
    Ref<SceneObject> dreamer;
    Ref<CandyJarHand> hand;
    std::vector<Ref<Goodbad_lvl3_Checkpoint>> checkpoints;

    static void describe(Describe<GoodBad_CandyJarLevelManager>& d);

    void onCreate() override;
    void onFirstFrame() override;

    void RegisterCheckpoint(Goodbad_lvl3_Checkpoint& checkpoint);
    void ResetCheckpoints() override;
    void Win();
    void Lose();

    // The chase's manager of the current scene, if that is the chase.
    static GoodBad_CandyJarLevelManager* Current();

private:
    void FillCheckpoints();
    void Respawn(const Goodbad_lvl3_Checkpoint& checkpoint);
};

}  // namespace nl
