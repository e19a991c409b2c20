#pragma once
#include "autoplay/ScenePlan.h"

namespace nl {

// The balance level: the gallery piece, then into the dreamer's touch zone, and once the plank is
// the player's, held level through every wave.
class BalancePlan : public ScenePlan {
public:
    static constexpr float kNaturalRate = 4.5f;  // radians a second

    void frame(PilotHand& hand) override;
    // Holds the plank as a steady hand would: it looks at the plank's turn and at the boxes lying
    // on it, and rolls the phone by as much torque as cancels their weight and brings the plank
    // back level (a critically damped spring about its centre of rotation).
    static void holdThePlank(PilotHand& hand);
};

}  // namespace nl
