#pragma once
#include "platform/core/Describe.h"

namespace nl {

// Drives a hinge: it turns at `motorSpeed` (degrees per second, counter-clockwise positive)
// using at most `maxMotorTorque`.
struct JointMotor {
    float motorSpeed = 0;
    float maxMotorTorque = 10000;

    static void describe(Describe<JointMotor>& d) { NL_FIELDS(d, motorSpeed, maxMotorTorque); }
    bool operator==(const JointMotor&) const = default;
};

}  // namespace nl
