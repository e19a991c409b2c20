/*
 * Sets the physics world's gravity anew on every physics step from the static steering values of
 * TiltSensitivityUI. With tilt switched off the direction is straight down, so the default
 * strength gives (0, -30).
 */
#include "tilt/GravityController.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/PhysicsWorld.h"
#include "tilt/TiltSensitivityUI.h"

namespace nl {

NL_COMPONENT(GravityController);

void GravityController::describe(Describe<GravityController>& d) {
    NL_FIELDS(d, gravityType, GravityStrength, tiltGravityIsOn);
    d.op("SetGravityStrength", &GravityController::SetGravityStrength)
        .op("EnableTiltGravity", &GravityController::EnableTiltGravity)
        .op("DisableTiltGravity", &GravityController::DisableTiltGravity);
}

// Shapes one axis in bands and keeps its sign: below 0.1 is a dead zone, and stronger tilts get a
// larger gain. So 0.05 gives 0, 0.15 gives 0.18, 0.3 gives 0.6 and -0.5 gives -1.5; the result can
// pass 1.
float GravityController::Bounds(float t) {
    float a = std::fabs(t);
    if (a > 0.35f) return 3 * t;
    if (a > 0.2f) return 2 * t;
    if (a > 0.1f) return 1.2f * t;
    if (a < 0.1f) return 0;
    return t;
}

void GravityController::onPhysicsStep() {
    float gx = 0, gy = -1;
    if (tiltGravityIsOn) {
        gx = TiltSensitivityUI::LinearX();
        gy = TiltSensitivityUI::LinearY();
        if (gravityType == GravityType::bounds) {
            gx = Bounds(gx);
            gy = Bounds(gy);
        } else if (gravityType == GravityType::cubic) {
            gx = Cubic(gx);
            gy = Cubic(gy);
        }
    }
    if (auto* world = engine().system<PhysicsWorld>())
        world->setGravity({gx * GravityStrength, gy * GravityStrength});
}

}  // namespace nl
