#pragma once
#include "platform/core/Behaviour.h"

namespace nl {

// Drifts upward and says when it was made; the template the demo clones.
class DemoOrb : public Behaviour {
public:
    float riseSpeed = 0.5f;
    Ref<SceneObject> glow;  // a child of the template; clones point at their own

    static void describe(Describe<DemoOrb>& d);
    void onCreate() override;
    void onFrame() override;
};

}  // namespace nl
