#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

class SpriteRenderer;

// Fades a sprite in or out at a steady rate. The value is not clamped: past 0 or 1 the sprite
// simply stays fully transparent or opaque.
class Animation_Transparency : public Behaviour {
public:
    Ref<SpriteRenderer> sr;
    float alpha = 0;
    float changeInAlphaPerSecond = 0;

    static void describe(Describe<Animation_Transparency>& d);

    void onFirstFrame() override;
    void onFrame() override;
};

}  // namespace nl
