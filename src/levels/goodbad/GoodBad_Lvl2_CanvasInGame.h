#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

class UIText;

// The hands cave's counter of cleared nightmares, out of three.
class GoodBad_Lvl2_CanvasInGame : public Behaviour {
public:
    Ref<UIText> EnemyNum;

    static void describe(Describe<GoodBad_Lvl2_CanvasInGame>& d);

    void onPhysicsStep() override { EnemiesRemainUpdate(); }

    void EnemiesRemainUpdate();
};

}  // namespace nl
