#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

class CameraPan;

// A wall of exam papers that brings out its type's nightmares the first time the player touches
// a wall of that type, and shows the whole map for three seconds while the world holds.
class ExamphobiaWallBehavior : public Behaviour {
public:
    int WallType = 1;
    Ref<CameraPan> cameraPan;
    bool WallOneTouched = false;
    bool WallTwoTouched = false;
    bool WallThreeTouched = false;
    bool WallFourTouched = false;

    static void describe(Describe<ExamphobiaWallBehavior>& d);

    void onFirstFrame() override;
    void onCollisionEnter(const Collision& collision) override;

private:
    void CheckTouchedStatus();
    void CheckWallTypeAndTouch();
    // Run by the level manager, not by the wall: the wall itself may be the one that goes, which
    // would end its own routines and leave the world held for good.
    static Routine CameraPanning(Ref<CameraPan> pan);
};

}  // namespace nl
