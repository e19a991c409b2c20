#pragma once
#include <box2d/b2_world_callbacks.h>

namespace nl {

class ContactTracker;

// Box2D's callbacks. They only take notes: nothing here may change the Box2D world or call a
// game hook, since Box2D calls them in the middle of its own work.
class WorldListener : public b2ContactListener, public b2DestructionListener {
public:
    explicit WorldListener(ContactTracker& tracker) : tracker_(tracker) {}

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* fixture) override;

private:
    ContactTracker& tracker_;
};

}  // namespace nl
