#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

// Marks the dreamer of the flooded room; what it does there is DreamerUnderwaterBehaviour's.
class Underwater_Dreamer : public Behaviour {
public:
    static void describe(Describe<Underwater_Dreamer>&) {}
};

}  // namespace nl
