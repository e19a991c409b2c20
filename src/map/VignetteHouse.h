#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

class Collider;
class SpriteRenderer;

// A dream house on the map. Its object's name is its key in the house hierarchy; its look and
// whether the player can move into it follow the lock state the game manager reports.
class VignetteHouse : public Behaviour {
public:
    Ref<Collider> houseCollider;
    Ref<SpriteRenderer> sr;
    Ref<SpriteRenderer> srLock;
    Ref<SceneObject> completedFX;

    static constexpr int kLocked = 0;
    static constexpr int kOpen = 1;
    static constexpr int kCompleted = 2;

    static void describe(Describe<VignetteHouse>& d);

    int GetState() const;
    void UpdateVisual();
    void UpdateVisualsBasedOnState() { UpdateVisual(); }
};

}  // namespace nl
