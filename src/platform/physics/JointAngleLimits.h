#pragma once
#include "platform/core/Describe.h"

namespace nl {

// The range a hinge may turn through, in degrees from the pose it was created in.
struct JointAngleLimits {
    float min = 0;
    float max = 0;

    static void describe(Describe<JointAngleLimits>& d) { NL_FIELDS(d, min, max); }
    bool operator==(const JointAngleLimits&) const = default;
};

}  // namespace nl
