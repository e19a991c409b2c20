#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

class Body;

// What hangs at the far end of a rope: it pins itself to the rope's last link.
class ConnectRopeEnd : public Behaviour {
public:
    float distanceFromChainEnd = -0.3f;

    static void describe(Describe<ConnectRopeEnd>& d);

    void ConectRopeEnd(Body& endRB);
};

}  // namespace nl
