#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

class UIText;
class VignetteLevelManager;

// The tutorial's seed counter on the map's canvas: grown / total. It removes itself once the
// tutorial is done.
class VignetteCanvasInGameBehavior : public Behaviour {
public:
    Ref<UIText> StarNumText;
    Ref<VignetteLevelManager> VLevelManager;
    int TotalSeeds = 8;

    static void describe(Describe<VignetteCanvasInGameBehavior>& d);

    void onFrame() override;
};

}  // namespace nl
