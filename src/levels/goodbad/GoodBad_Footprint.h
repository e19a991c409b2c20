#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

class SpriteRenderer;

// One step of a footprint trail: its two prints fade together and, once gone, the step hides
// itself at full opacity, ready to be lit again.
class GoodBad_Footprint : public Behaviour {
public:
    Ref<SpriteRenderer> sr_left;
    Ref<SpriteRenderer> sr_right;
    bool Transparenting = false;

    static void describe(Describe<GoodBad_Footprint>& d);

    void onFirstFrame() override;
    void onPhysicsStep() override;

    void DieOut();
};

}  // namespace nl
