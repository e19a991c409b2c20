#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

class Body;

// Trails the player: it stands still within followDistanceMin, and beyond it moves towards the
// player ever faster, up to `speed` at followDistanceMax and further.
class CandyJarFollowPlayer : public Behaviour {
public:
    float speed = 5;
    float followDistanceMin = 1;
    float followDistanceMax = 3;
    Ref<Body> rb;
    Ref<SceneObject> target;

    static void describe(Describe<CandyJarFollowPlayer>& d);

    void onFirstFrame() override;
    void onPhysicsStep() override;

    // The speed it moves at while `distance` from the player.
    float SpeedAt(float distance) const;
};

}  // namespace nl
