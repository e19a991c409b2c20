#pragma once
#include <vector>

#include "core/LevelManager.h"

namespace nl {

class Animator;

// The hands cave: the dream starts bad, with grabbing hands and nightmares tagged "Enemy". Once no
// enemy is left the hands withdraw, the good background shows and the dreamer can be touched,
// which wins the level. Its scene object is named "GoodBadLevelManager2" for the routing.
class GoodBadLevelManager : public LevelManager {
public:
    static Ref<GoodBadLevelManager> instance;

    std::vector<Ref<SceneObject>> Nightmares;
    Ref<SceneObject> Dreamer;
    Ref<SceneObject> GoodBackground;
    Ref<Animator> backgroundAnimator;
    Ref<Animator> LeftHandAnimator;
    Ref<Animator> RightHandAnimator;
    Ref<Animator> HandsRemoveAnimator;
    Ref<SceneObject> WinFX;
    bool ClearedEnemies = false;

    static void describe(Describe<GoodBadLevelManager>& d);

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;

    void Win();
    void CheckEnemiesClear();

    // False until the first search for enemies: before it the counter has nothing to show.
    bool HasCounted() const { return counted_; }

private:
    void ClearCave();

    bool counted_ = false;
    bool gaveWay_ = false;
};

}  // namespace nl
