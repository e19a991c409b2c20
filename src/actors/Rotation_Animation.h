#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

// Turns an object about its own z axis by a fixed step every frame. It counts frames, not time,
// so it keeps turning while the game is frozen.
class Rotation_Animation : public Behaviour {
public:
    float speed = 0.5f;

    static void describe(Describe<Rotation_Animation>& d) { NL_FIELD(d, speed); }

    void onFrame() override;
};

}  // namespace nl
