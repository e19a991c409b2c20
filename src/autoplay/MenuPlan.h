#pragma once
#include "autoplay/ScenePlan.h"

namespace nl {

// The main menu: lets the start animation play out, then taps Play (again, now and then, should a
// tap land while the menu still ignores it).
class MenuPlan : public ScenePlan {
public:
    void frame(PilotHand& hand) override;
};

}  // namespace nl
