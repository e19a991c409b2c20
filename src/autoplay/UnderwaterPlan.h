#pragma once
#include <vector>

#include "autoplay/ScenePlan.h"
#include "platform/core/Vec2.h"

namespace nl {

class SceneObject;
class Underwater_BalloonHappy;

// The underwater balloons, carried to the child as a player who has learnt the room would: along
// the floor, under the stars, from the leftmost balloon on, waiting on the right for the swimming
// star to start its rise; the gallery piece fetched over the others after the second balloon.
class UnderwaterPlan : public ScenePlan {
public:
    void frame(PilotHand& hand) override;

private:
    static constexpr float kFloorRoute = -39.45f;
    static SceneObject* loopOf(Underwater_BalloonHappy& balloon);
    static std::vector<Underwater_BalloonHappy*> freeBalloons();
    static Underwater_BalloonHappy* nextFreeBalloon();
    static bool starClear();
    static bool waitingWithTheBalloon(Vec2 here);
    Vec2 nextWaypoint(Vec2 here);

    float carryingFrom_ = 0;
    bool setOff_ = false;        // carrying from the right, past the wait for the swimming star
    bool overTheChild_ = false;  // on the way up over the child's bed and balloons
};

}  // namespace nl
