#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"
#include "platform/core/Vec3.h"

namespace nl {

// A cloud that covers part of the dream map and, once opened, slides to its open place over
// `lerpTime` seconds, following that place if it moves meanwhile.
class OpenableCloud : public Behaviour {
public:
    Ref<SceneObject> openNode;
    Ref<SceneObject> cloud;
    float lerpTime = 0;
    Vec3 closedPosition;
    float lerpTimer = 0;
    bool opening = false;

    static void describe(Describe<OpenableCloud>& d);

    void onFirstFrame() override;
    void onFrame() override;

    void Open() { opening = true; }
};

}  // namespace nl
