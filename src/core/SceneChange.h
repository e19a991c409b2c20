#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"
#include "platform/core/Vec3.h"

namespace nl {

class CameraPan;

// A door into a dream: it draws the player in and, two seconds later, hands the scene it leads to
// over to the game manager, whose level-complete routing takes it from there.
class SceneChange : public Behaviour {
public:
    std::string LoadSceneName;
    Ref<CameraPan> cameraPan;
    Ref<SceneObject> lerpToPosition;
    Vec3 portalPos;
    bool neverDone = false;

    static constexpr float kChangeDelay = 2.0f;
    static constexpr float kPullShare = 0.2f;

    static void describe(Describe<SceneChange>& d);

    void onFirstFrame() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;

private:
    void ChangeScene();
};

}  // namespace nl
