#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

// A developer portal: the player touching it switches the colliders of the player, the dreamer
// and every nightmare off, and the next touch on again, to fly through a level's walls.
class PortalToNextLevel : public Behaviour {
public:
    static void describe(Describe<PortalToNextLevel>& d);

    void onCollisionEnter(const Collision& collision) override;
    void onTriggerEnter(Collider& other) override;

    void LoadNextLevel() {}

private:
    void Touched(const SceneObject& other);
};

}  // namespace nl
