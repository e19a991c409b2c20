#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

// The win panel of a scene that belongs to no house: hidden until the game is won, then shown;
// its buttons lead on.
class PrototypeWinPanel : public Behaviour {
public:
    Ref<SceneObject> panel;

    static void describe(Describe<PrototypeWinPanel>& d);

    void onFirstFrame() override;
    void onFrame() override;
};

}  // namespace nl
