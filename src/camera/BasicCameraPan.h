#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

// A plain follow camera for scenes without the camera director: it follows the player sideways
// only, and holds still during a scene-to-scene glide.
class BasicCameraPan : public Behaviour {
public:
    Ref<SceneObject> cam;
    Ref<SceneObject> player;

    static void describe(Describe<BasicCameraPan>& d);

    void onFirstFrame() override;
    void onFrame() override;
};

}  // namespace nl
