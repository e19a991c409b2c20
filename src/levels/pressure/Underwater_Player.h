#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

// Marks the dreamwalker of the flooded room; it holds nothing of its own.
class Underwater_Player : public Behaviour {
public:
    static void describe(Describe<Underwater_Player>&) {}
};

}  // namespace nl
