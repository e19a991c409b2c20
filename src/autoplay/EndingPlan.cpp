#include "autoplay/EndingPlan.h"

#include "autoplay/PilotHand.h"

namespace nl {

namespace {
constexpr int kWatch = 600;  // frames of credits before going home
}

void EndingPlan::frame(PilotHand& hand) {
    hand.lieFlat();
    if (++frames_ >= kWatch && (frames_ - kWatch) % 120 == 0) hand.tap("EndingCanvas/Home");
}

}  // namespace nl
