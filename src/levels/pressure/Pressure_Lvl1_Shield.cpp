/*
 * On its first frame, joins the player as a child, so that it moves along, and then tells the
 * level manager that the shield is taken.
 */
#include "levels/pressure/Pressure_Lvl1_Shield.h"

#include "actors/Player.h"
#include "core/GameManager.h"
#include "levels/pressure/PressureLevelManager.h"
#include "platform/core/TypeRegistry.h"

namespace nl {

NL_COMPONENT(Pressure_Lvl1_Shield);

void Pressure_Lvl1_Shield::onFirstFrame() {
    if (Player* player = Player::ins.get()) {
        transform().setPosition(player->transform().position());
        transform().setParent(&player->transform());
    }
    // This does not depend on the player being found; it does need a PressureLevelManager on the
    // object GameManager points to.
    GameManager* gm = GameManager::ins.get();
    SceneObject* managerObject = gm ? gm->LevelManager.get() : nullptr;
    if (auto* manager =
            managerObject ? managerObject->getComponent<PressureLevelManager>() : nullptr)
        manager->AfterPickUpShield();
}

}  // namespace nl
