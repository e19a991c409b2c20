#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

class SpriteRenderer;

// A dreamer that walks back and forth between two x bounds, facing the way it walks.
class DreamerBehavior : public Behaviour {
public:
    float MovingSpeed = 1;
    float PatrolxLeast = -1;
    float PatrolxMost = 1;
    float MovingDir = 1;
    Ref<SpriteRenderer> DreamSpriteRenderer;

    static void describe(Describe<DreamerBehavior>& d);

    void onFirstFrame() override;
    void onFrame() override;
};

}  // namespace nl
