/*
 * Adds a hinge to its own object at run time and joins it to the rope body it is given.
 */
#include "levels/pressure/ConnectRopeEnd.h"

#include "platform/core/TypeRegistry.h"
#include "platform/physics/HingeJoint.h"

namespace nl {

NL_COMPONENT(ConnectRopeEnd);

void ConnectRopeEnd::describe(Describe<ConnectRopeEnd>& d) {
    NL_FIELD(d, distanceFromChainEnd);
}

void ConnectRopeEnd::ConectRopeEnd(Body& endRB) {
    HingeJoint& joint = object().addComponent<HingeJoint>();
    joint.setFindConnectedAnchor(false);
    joint.setAnchor({0, 0});
    joint.setConnectedBody(&endRB);
    // The sign is flipped, so the default of -0.3 gives an anchor of (0, 0.3).
    joint.setConnectedAnchor({0, -distanceFromChainEnd});
}

}  // namespace nl
