#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

class PlayerController;

// Arrow keys move the player directly, for playing without a tilt sensor.
class InputHandler : public Behaviour {
public:
    Ref<SceneObject> go_Player;
    Ref<PlayerController> playerController;

    static void describe(Describe<InputHandler>&) {}
    void onFirstFrame() override;
    void onFrame() override;
};

}  // namespace nl
