#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"
#include "platform/core/Quat.h"
#include "platform/core/Vec3.h"
#include "platform/ui/Translatable.h"

namespace nl {

class HingeJoint;

// A balloon on its string. Touching a gold star bursts it (a new one appears where it started);
// touching the dreamer ties it to the dreamer for good.
class Underwater_BalloonHappy : public Behaviour {
public:
    std::string lossLine =
        translatable("A star popped the balloon. Carry the next one around the stars!");
    Ref<SceneObject> balloonBurstFX;
    Ref<SceneObject> balloonBurstFX2;
    Ref<SceneObject> balloonDreamerFX;
    Ref<HingeJoint> ropeEnd;
    Vec3 startPos;
    Quat startRotation;
    bool touchedDreamer = false;

    static void describe(Describe<Underwater_BalloonHappy>& d);

    void onFirstFrame() override;
    void onTriggerEnter(Collider& other) override;

private:
    void Burst();
    void GoToDreamer(Collider& dreamerCollider);
    bool burst_ = false;
};

}  // namespace nl
