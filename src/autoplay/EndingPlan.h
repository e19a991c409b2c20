#pragma once
#include "autoplay/ScenePlan.h"

namespace nl {

// The ending: the credits roll for a while, then "back to the dream map".
class EndingPlan : public ScenePlan {
public:
    void frame(PilotHand& hand) override;
};

}  // namespace nl
