/*
 * Steers the plank with torque in the physics step and checks its angle in the frame step.
 * Steering works only while the level manager found on the first frame allows it through
 * PlaneControl. A turn past the limit is reported as a loss to the manager set in the LevelManager
 * field, which is a separate reference.
 */
#include "levels/pressure/BottomPlaneBehavior.h"

#include "core/GameManager.h"
#include "levels/pressure/HealthyCycleLevelManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Input.h"
#include "platform/physics/Body.h"
#include "tilt/TiltSensitivityUI.h"

namespace nl {

NL_COMPONENT(BottomPlaneBehavior);

void BottomPlaneBehavior::describe(Describe<BottomPlaneBehavior>& d) {
    NL_FIELDS(d, LevelManager, TorqueMultiplier, phoneAccelerationMode, rb);
    d.op("BottomPlaneFallDown", &BottomPlaneBehavior::BottomPlaneFallDown);
}

void BottomPlaneBehavior::onFirstFrame() {
    Log::info("Bottom plane set active.");
    GameManager* gm = GameManager::ins.get();
    SceneObject* manager = gm ? gm->LevelManager.get() : nullptr;
    // Stays null when the game manager has no level manager or it lacks this component, and the
    // plank then takes no steering.
    lm = manager ? manager->getComponent<HealthyCycleLevelManager>() : nullptr;
}

float BottomPlaneBehavior::TiltResponse() const {
    switch (phoneAccelerationMode) {
        case PhoneAccelerationMode::Quadratic:
            return TiltSensitivityUI::QuadraticX();
        case PhoneAccelerationMode::Cubic:
            return TiltSensitivityUI::CubicX();
        case PhoneAccelerationMode::Linear:
            break;
    }
    // Linear breaks out of the switch to here, and so would a value outside the listed modes.
    return TiltSensitivityUI::LinearX();
}

void BottomPlaneBehavior::onPhysicsStep() {
    HealthyCycleLevelManager* manager = lm.get();
    if (!manager || !manager->PlaneControl()) return;
    Log::debug("Running");
    Body* body = rb.get();
    if (!body) return;
    body->addTorque(TiltResponse() * TorqueMultiplier);
    Input* input = engine().system<Input>();
    // Adds to the tilt torque instead of replacing it: with a multiplier of 2, a tilt of 0.5 and
    // an axis of -1 give 1 - 2 = -1.
    body->addTorque((input ? input->horizontalAxis() : 0.0f) * TorqueMultiplier);
}

void BottomPlaneBehavior::onFrame() {
    GameManager* gm = GameManager::ins.get();
    auto over = [gm] { return gm && gm->gameState == GameManager::GameState::GAMEOVER; };
    // Once the game is over, a plank still past the limit reports no further loss. A turn of 50
    // degrees gives a z of about 0.42 and passes; 70 degrees gives about 0.57 and loses.
    if (over() || !TurnedTooFar(transform().rotation().z)) return;
    Log::info("Lose");
    if (!over())
        if (HealthyCycleLevelManager* manager = LevelManager.get()) manager->Lose();
}

void BottomPlaneBehavior::BottomPlaneFallDown() {
    // Removes all constraints on the body at once, and nothing here puts them back.
    if (Body* body = rb.get()) body->setConstraints(BodyConstraints::None);
}

}  // namespace nl
