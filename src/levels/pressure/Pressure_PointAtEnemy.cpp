/*
 * Copies the manager's chosen enemy each frame and turns this object towards it.
 */
#include "levels/pressure/Pressure_PointAtEnemy.h"

#include <cmath>

#include "levels/pressure/PressureLevelManager.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"

namespace nl {

NL_COMPONENT(Pressure_PointAtEnemy);

void Pressure_PointAtEnemy::describe(Describe<Pressure_PointAtEnemy>& d) {
    NL_FIELD(d, target);
}

void Pressure_PointAtEnemy::onFrame() {
    PressureLevelManager* manager = PressureLevelManager::instance.get();
    target = manager ? manager->chosenEnemy : Ref<SceneObject>{};
    SceneObject* enemy = target.get();
    // With no target the last angle is kept.
    if (!enemy) {
        Log::debug("no enemy yet");
        return;
    }
    Vec3 to = enemy->transform().position() - transform().position();
    // An enemy one unit right and one up gives 45 degrees; angle zero points along positive x.
    transform().setAngle(std::atan2(to.y, to.x) * Quat::kRadToDeg);
}

}  // namespace nl
