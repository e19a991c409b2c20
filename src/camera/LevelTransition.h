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
    Ref<SceneObject> GoodDreamBG;
    Ref<SceneObject> BadDreamBG;
    Ref<SceneObject> GoodDreamStuff;
    Ref<SceneObject> BadDreamStuff;
    Ref<SceneObject> Nightmare;
    std::vector<Ref<SceneObject>> NightmareSpawnPlace;

    static void describe(Describe<LevelTransition>& d);

    void onFirstFrame() override;

    void GoodToBadLevelChange();
    static void SetOpaque(SceneObject* go);
    static void SetTransparent(SceneObject* go);
    Routine TurnToTransparent(Ref<SceneObject> go, float transitSpeed);
    Routine TurnToOpaque(Ref<SceneObject> go, float transitSpeed);

private:
    Routine GoodDreamToBadDream();
    void SpawnNightmare(SceneObject& marker);
};

}  // namespace nl
