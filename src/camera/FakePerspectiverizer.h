#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"
#include "platform/core/Vec3.h"

namespace nl {

// Parallax: a background or foreground layer that moves with a share of the camera's motion. A
// share of 0 keeps the layer in place, 1 carries it with the camera, and between them the layer
// seems far away.
class FakePerspectiverizer : public Behaviour {
public:
    float followAmount = 0;
    Ref<SceneObject> cam;
    Vec3 origin;

    static void describe(Describe<FakePerspectiverizer>& d);

    void onFirstFrame() override;
    void onLateFrame() override;
};

}  // namespace nl
