#pragma once
#include "platform/core/Describe.h"

namespace nl {

// `count` particles at once, `time` seconds into each cycle of a particle system.
struct ParticleBurst {
    float time = 0;
    int count = 10;

    static void describe(Describe<ParticleBurst>& d) { NL_FIELDS(d, time, count); }
};

}  // namespace nl
