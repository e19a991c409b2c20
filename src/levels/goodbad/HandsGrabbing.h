#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

// A hand that seizes the player who touches it: the player is held still at the hand for a
// second, then let go, and the hand rests five seconds before it can grab again. In the hands
// cave it stops grabbing once the cave is cleared. The hand's animator is on its parent.
class HandsGrabbing : public Behaviour {
public:
    Ref<SceneObject> Player;
    bool GrabbingActivated = false;
    Ref<SceneObject> levelManager;

    static void describe(Describe<HandsGrabbing>& d);

    void onFirstFrame() override;
    void onTriggerEnter(Collider& other) override;

    void GrabPlayerAction();
    void FindPlayer();
    // Holds the player still (true) or lets it move again (false).
    void HoldingPlayer(bool state);

private:
    bool Grabs(const SceneObject& other) const;
    Routine HoldingPlayer(int sec);
    Routine RestartGrabbing(int sec);
};

}  // namespace nl
