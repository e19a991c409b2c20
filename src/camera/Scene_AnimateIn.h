#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

class UIImage;

// Darkens a full-screen image slowly to half black, behind the game-over panel.
class Scene_AnimateIn : public Behaviour {
public:
    Ref<UIImage> image;
    float alpha = 0;

    static void describe(Describe<Scene_AnimateIn>& d);

    void onFirstFrame() override;
    void onFrame() override;

    // For the panel's buttons and animations: start the darkening over.
    void GameOverPanelReset();
};

}  // namespace nl
