/*
 * Copies the manager's count of delivered balloons into a text label on every physics step.
 */
#include "levels/pressure/Pressure_Lvl2_CanvasInGame.h"

#include "levels/pressure/UnderwaterLevelManager.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/UIText.h"

namespace nl {

NL_COMPONENT(Pressure_Lvl2_CanvasInGame);

void Pressure_Lvl2_CanvasInGame::describe(Describe<Pressure_Lvl2_CanvasInGame>& d) {
    NL_FIELD(d, BalloonNum);
}

void Pressure_Lvl2_CanvasInGame::onPhysicsStep() {
    UnderwaterLevelManager* manager = UnderwaterLevelManager::instance.get();
    // Two balloons delivered read as "2/3"; without a label or manager nothing is written.
    if (UIText* text = BalloonNum.get(); text && manager)
        text->text = std::to_string(manager->balloonsOnDreamer) + "/3";
}

}  // namespace nl
