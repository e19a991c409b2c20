#pragma once

namespace nl {

class HelperFunctions {
public:
    // Linear remapping without clamping; equal source ends divide by zero, as callers must avoid.
    static float Map(float from, float fromMin, float fromMax, float toMin, float toMax) {
        return (from - fromMin) / (fromMax - fromMin) * (toMax - toMin) + toMin;
    }
};

}  // namespace nl
