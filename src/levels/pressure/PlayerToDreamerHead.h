#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

// Carries the balance level's player up onto the dreamer's head: it rides on the dreamer and
// closes a share of the remaining way to the head every physics step, then sits exactly there.
class PlayerToDreamerHead : public Behaviour {
public:
    // Within this of the head in x and y the glide snaps onto it.
    static constexpr float kSnapDistance = 0.1f;

    Ref<SceneObject> HeadPos;
    bool Lerping = false;
    float speed = 2;  // share of the remaining way per second

    static void describe(Describe<PlayerToDreamerHead>& d);

    void onPhysicsStep() override;

    // Called by the player's animations.
    void StartLerping();
    void StopLerping() { Lerping = false; }
};

}  // namespace nl
