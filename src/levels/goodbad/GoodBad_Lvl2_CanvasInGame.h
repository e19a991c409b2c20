#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"
#include "platform/ui/Translatable.h"

namespace nl {

class UIText;

// The hands cave's counter of cleared nightmares, out of three, and its caption, which turns to
// the sleeping child once the cave is cleared.
class GoodBad_Lvl2_CanvasInGame : public Behaviour {
public:
    Ref<UIText> EnemyNum;
    Ref<UIText> Hint;
    std::string clearedHint =
        translatable("The nightmares are caught!\nNow fly to the sleeping child and touch them.");

    static void describe(Describe<GoodBad_Lvl2_CanvasInGame>& d);

    void onPhysicsStep() override { EnemiesRemainUpdate(); }

    void EnemiesRemainUpdate();
};

}  // namespace nl
