#pragma once
#include "platform/core/Vec3.h"

namespace nl {

// One live particle of a particle system.
struct Particle {
    Vec3 position;  // world, or the system's own space when it simulates locally
    Vec3 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 1;
};

}  // namespace nl
