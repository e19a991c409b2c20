#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"
#include "platform/core/Vec3.h"
#include "platform/physics/JointMotor.h"

namespace nl {

class HingeJoint;

// A gold star that bursts balloons. Once set moving it swims back and forth along its own x axis
// between two bounds, or, on a hinge, swings or spins by the hinge's motor.
class Underwater_GoldStar : public Behaviour {
public:
    bool isMoving = false;
    float speed = 5;
    float range = 12;
    bool DesignMode = false;
    Vec3 startPos;
    Vec3 RightBound;
    Vec3 LeftBound;
    float startMotorSpeed = 0;
    Ref<HingeJoint> joint;
    JointMotor motor;

    static void describe(Describe<Underwater_GoldStar>& d);

    void onFirstFrame() override;
    void onPhysicsStep() override;
    void onCollisionEnter(const Collision& collision) override;

    void MoveStar(bool move) { isMoving = move; }

private:
    void SetBounds();
    void SetMotorSpeed(float speed);
};

}  // namespace nl
