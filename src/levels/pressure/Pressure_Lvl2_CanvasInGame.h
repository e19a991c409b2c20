#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

class UIText;

// The underwater counter: balloons the dreamer holds.
class Pressure_Lvl2_CanvasInGame : public Behaviour {
public:
    Ref<UIText> BalloonNum;

    static void describe(Describe<Pressure_Lvl2_CanvasInGame>& d);

    void onPhysicsStep() override;
};

}  // namespace nl
