#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"
#include "platform/core/Vec3.h"

namespace nl {

class BoxCollider;
class GalleryCollectibleTrigger;

// The gallery object of the dream map (this sits on a child of it and moves its parent): flying
// into it opens the gallery screen; after the chosen first piece reaches the player it glides to
// the player by itself, opens the screen, and glides home when the screen is closed.
class GalleryTrigger : public Behaviour {
public:
    float enableTriggerDelay = 2;
    Ref<GalleryCollectibleTrigger> firstCollectible;
    Ref<BoxCollider> bc;
    float lerpTime = 1.5f;
    float lerpTargetDistance = 1;
    bool doOnce = false;
    bool lerpToPlayer = false, lerpHome = false;
    Vec3 homePos{};
    float lerpTimer = 0;

    static void describe(Describe<GalleryTrigger>& d);

    void onFirstFrame() override;
    void onTriggerEnter(Collider& other) override;
    void onFrame() override;

private:
    void Open();
    void OnMenuExited();
    void OnFirstCollected();
    void OnGlideMenuExited();
    Routine ReArm();
    Transform& parentTransform() const;
};

}  // namespace nl
