#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

// Tells the player that the map's tutorial is over and where to go next: when the last seed
// grows during this visit, the banner shows for a while. A visit that starts with the tutorial
// done shows nothing.
class TutorialCompleteBanner : public Behaviour {
public:
    Ref<SceneObject> Banner;
    float showSeconds = 8;

    static void describe(Describe<TutorialCompleteBanner>& d);

    void onFirstFrame() override;
    void onFrame() override;

private:
    static bool TutorialCompleted();

    bool doneBefore_ = false;
    bool shown_ = false;
};

}  // namespace nl
