#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

// One falling box of the balance level, on the first child of the box (the root carries its size
// and its animator). Its first touch of anything counts it as landed, with a puff of smoke; falling
// out of the level afterwards counts it as missing again.
class DroppingBoxBehavior : public Behaviour {
public:
    static constexpr float kOutOfLevelY = -10;

    Ref<SceneObject> deathEffect;
    Ref<SceneObject> SmokeFX;
    bool OnFloor = false;
    bool CubeBeCarried = false;
    bool dead = false;

    static void describe(Describe<DroppingBoxBehavior>& d);

    void onFrame() override;
    void onCollisionEnter(const Collision& collision) override;

    void KillCube();

private:
    SceneObject& CubeRoot() const;
    void Land(const Collision& collision);
    void FollowCarrier();
};

}  // namespace nl
