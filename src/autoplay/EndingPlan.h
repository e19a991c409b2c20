#pragma once
#include "autoplay/ScenePlan.h"

namespace nl {

// The ending: the dreamwalker flies to the title, whose fireworks free the last gallery piece,
// waits for the piece to come to it, then to the empty star, which shows the thank-you screen,
// and takes that screen's way home. An ending without a player only rolls its credits for a while
// before "back to the dream map".
class EndingPlan : public ScenePlan {
public:
    void frame(PilotHand& hand) override;

private:
    bool titleTouched_ = false;
};

}  // namespace nl
