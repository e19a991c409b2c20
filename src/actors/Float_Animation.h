#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"
#include "platform/core/Vec3.h"

namespace nl {

// Spins an object slowly and bobs it up and down about where it started; the player's touch can
// stop it for good.
class Float_Animation : public Behaviour {
public:
    float degreesPerSecond = 15;
    float amplitude = 0.5f;
    float frequency = 1;
    bool disableOnPlayerTouch = false;
    bool isFloating = true;
    Vec3 posOffset;
    Vec3 tempPos;

    static void describe(Describe<Float_Animation>& d);

    void onFirstFrame() override;
    void onFrame() override;
    void onTriggerEnter(Collider& other) override;
    void onCollisionEnter(const Collision& collision) override;

private:
    void PlayerTouched(const SceneObject& other);
};

}  // namespace nl
