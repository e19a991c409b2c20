#pragma once
#include "platform/core/Describe.h"

namespace nl {

// Drives a hinge: it turns at `motorSpeed` (degrees per second, counter-clockwise positive)
// using at most `maxMotorTorque`.
struct JointMotor {
    float motorSpeed = 0;
    float maxMotorTorque = 10000;

    static void describe(Describe<JointMotor>& d) {
        d.field("motorSpeed", &JointMotor::motorSpeed);
        d.field("maxMotorTorque", &JointMotor::maxMotorTorque);
    }
    bool operator==(const JointMotor&) const = default;
};

}  // namespace nl
