#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"
#include "platform/core/Vec3.h"

namespace nl {

// Shakes a text by jumping it along the diagonal around where it started.
class GameOverText_Animation : public Behaviour {
public:
    float rng = 0;
    Vec3 startPos;

    static void describe(Describe<GameOverText_Animation>& d);

    void onFirstFrame() override;
    void onFrame() override;

    // One jump, half a second after the frame that asked for it.
    void JitterAnimation();
};

}  // namespace nl
