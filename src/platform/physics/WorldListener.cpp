#include "platform/physics/WorldListener.h"

#include <box2d/b2_joint.h>

#include "platform/physics/ContactTracker.h"
#include "platform/physics/HingeJoint.h"

namespace nl {

void WorldListener::BeginContact(b2Contact* contact) {
    tracker_.began(contact);
}

void WorldListener::EndContact(b2Contact* contact) {
    tracker_.ended(contact);
}

// A body was destroyed with a hinge still on it: the hinge is remade (to whatever it connects to
// then) before the next step. The world's own joints carry no user data and are removed before
// their bodies.
void WorldListener::SayGoodbye(b2Joint* joint) {
    if (auto* hinge = reinterpret_cast<HingeJoint*>(joint->GetUserData().pointer)) {
        hinge->joint_ = nullptr;
        hinge->stale_ = true;
    }
}

// Fixtures are always destroyed by the world before their body.
void WorldListener::SayGoodbye(b2Fixture*) {}

}  // namespace nl
