#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

// A wall of exam papers that only marks its type as touched: with no nightmares of that type
// about, the type's wall goes on the next frame.
class WallTouchedBehavior : public Behaviour {
public:
    int WallType = 1;

    static void describe(Describe<WallTouchedBehavior>& d);

    void onCollisionEnter(const Collision& collision) override;
};

}  // namespace nl
