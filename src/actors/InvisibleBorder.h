#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

class SpriteRenderer;

// A wall that the author sees while laying out a scene and the player never does; its collider
// keeps working.
class InvisibleBorder : public Behaviour {
public:
    Ref<SpriteRenderer> spriteRenderer;

    static void describe(Describe<InvisibleBorder>& d);

    void onFirstFrame() override;
};

}  // namespace nl
