#pragma once
#include "autoplay/ScenePlan.h"

namespace nl {

// The ending: to its end point, where a player flies in, for the thank-you screen; the credits
// roll for a while, then "back to the dream map".
class EndingPlan : public ScenePlan {
public:
    void frame(PilotHand& hand) override;
};

}  // namespace nl
