#include "autoplay/EndingPlan.h"

#include "autoplay/PilotHand.h"
#include "platform/core/Engine.h"

namespace nl {

namespace {
constexpr int kWatch = 600;  // frames of credits before going home
}

void EndingPlan::frame(PilotHand& hand) {
    ++frames_;
    GameObject* end = hand.engine().find("EndPoint");
    if (end && PilotHand::freePlayer()) {
        hand.steer(end->transform().position().xy(), 0);
        return;
    }
    hand.lieFlat();
    if (frames_ >= kWatch && (frames_ - kWatch) % 120 == 0) hand.tap("EndingCanvas/Home");
}

}  // namespace nl
