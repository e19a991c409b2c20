#pragma once
#include "autoplay/ScenePlan.h"

namespace nl {

// A bedroom: the star brings the player in; in the unhappy room the dream bubble leads into the
// house's next level, in the happy room the open window leads back out.
class BedroomPlan : public ScenePlan {
public:
    void frame(PilotHand& hand) override;

private:
    bool starTapped_ = false;
};

}  // namespace nl
