#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

// The pointer by the dreamer: it turns to the book of the group chosen last.
class Pressure_PointAtEnemy : public Behaviour {
public:
    Ref<SceneObject> target;

    static void describe(Describe<Pressure_PointAtEnemy>& d);

    void onFrame() override;
};

}  // namespace nl
