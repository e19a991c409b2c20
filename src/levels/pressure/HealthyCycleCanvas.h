#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"
#include "platform/ui/Translatable.h"

namespace nl {

class HealthyCycleLevelManager;
class UIText;

// The balance level's counters: the wave, the boxes on the plank, the hold countdown while it
// runs, and a message when a wave is cleared.
class HealthyCycleCanvas : public Behaviour {
public:
    std::string PreText = translatable("Win Count Down: \u221e");
    Ref<UIText> WinCountDown;
    Ref<UIText> ObjectNum;
    Ref<UIText> WaveNum;
    Ref<UIText> waveCompleteText;
    float waveCompletedDisplayTime = 2;
    Ref<SceneObject> objectCounter;

    static void describe(Describe<HealthyCycleCanvas>& d);

    void onFirstFrame() override;
    void onFrame() override;
    void onDestroy() override;

private:
    void WaveStarted(int wave, int total);
    void WaveCompleted(int wave, int total);
    void HoldTimer(bool isTiming);
    Routine HideWaveCompleted();

    Ref<HealthyCycleLevelManager> manager_;
};

}  // namespace nl
