#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

class SpriteRenderer;

// Turns a good dream into a bad one: the backgrounds cross-fade sprite by sprite, the good
// dream's objects leave and the bad dream's arrive one per frame while the world's bodies wait,
// and nightmares fade in at their markers. Each dream object is a sprite group: the sprites of
// its direct children, or its own sprite when it has no children.
class LevelTransition : public Behaviour {
public:
    Ref<GameObject> GoodDreamBG;
    Ref<GameObject> BadDreamBG;
    Ref<GameObject> GoodDreamStuff;
    Ref<GameObject> BadDreamStuff;
    Ref<GameObject> Nightmare;
    std::vector<Ref<GameObject>> NightmareSpawnPlace;

    static void describe(Describe<LevelTransition>& d);

    void onFirstFrame() override;

    void GoodToBadLevelChange();
    static void SetOpaque(GameObject* go);
    static void SetTransparent(GameObject* go);
    Routine TurnToTransparent(Ref<GameObject> go, float transitSpeed);
    Routine TurnToOpaque(Ref<GameObject> go, float transitSpeed);

private:
    Routine GoodDreamToBadDream();
    void SpawnNightmare(GameObject& marker);
};

}  // namespace nl
