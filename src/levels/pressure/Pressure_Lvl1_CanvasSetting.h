#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

class UIText;

// The pressure waves' counters: books destroyed in this wave, and the wave.
class Pressure_Lvl1_CanvasSetting : public Behaviour {
public:
    Ref<UIText> EnemiesNumText;
    Ref<UIText> WaveNumText;

    static void describe(Describe<Pressure_Lvl1_CanvasSetting>& d);

    void onPhysicsStep() override;

    void SetEnemiesWavesText();
    void SetWavesNumText();
};

}  // namespace nl
