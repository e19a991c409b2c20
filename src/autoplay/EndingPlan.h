#pragma once
#include <optional>

#include "autoplay/ScenePlan.h"

namespace nl {

// The ending. On a first visit (its credits unseen, its house finished) the pilot leaves at once by "back to the dream
// map", as a hasty player would, so that the way back through the window is played too. On a
// later one the dreamwalker flies to the title, whose fireworks free the last gallery piece,
// waits for the piece to come to it, then to the empty star, which shows the thank-you screen,
// and takes that screen's way home. An ending without a player only rolls its credits for a while
// before going home.
class EndingPlan : public ScenePlan {
public:
    void frame(PilotHand& hand) override;
    // The thank-you screen has shown: the ending was played out.
    bool thanked() const { return thanked_; }

private:
    bool titleTouched_ = false;
    bool thanked_ = false;
    std::optional<bool> hasty_;  // decided at the first frame: the credits were unseen
};

}  // namespace nl
