#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

class Body;

// A bookshelf closing in on the dreamer at a constant speed, whatever pushes against it. The
// scene gives both shelves positive values; the right one turns them round itself.
class PressureLevelWall : public Behaviour {
public:
    bool LeftWall = false;
    float Speed = 0;
    float MoveBackAmount = 0;
    Ref<Body> rb;

    static void describe(Describe<PressureLevelWall>& d);

    void onFirstFrame() override;
    void onPhysicsStep() override;
    void onCollisionEnter(const Collision& collision) override;
    void onCollisionExit(const Collision& collision) override;

    void MoveBack();
    void StopMoving();
    void Reverse();
};

}  // namespace nl
