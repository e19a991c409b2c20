#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

// A placeholder that scenes still carry; it does nothing.
class Rotate3DEffect : public Behaviour {
public:
    static void describe(Describe<Rotate3DEffect>&) {}
};

}  // namespace nl
