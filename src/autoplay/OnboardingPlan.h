#pragma once
#include "autoplay/ScenePlan.h"

namespace nl {

// The tilt lesson of a first start: past the explanation, to the shield, then into the chaser,
// and on from the win panel.
class OnboardingPlan : public ScenePlan {
public:
    void frame(PilotHand& hand) override;
};

}  // namespace nl
