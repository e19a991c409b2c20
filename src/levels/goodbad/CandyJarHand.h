#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"
#include "platform/ui/Translatable.h"

namespace nl {

class Body;

// The hand that reaches for the dreamer in the candy jar chase. It slides right at a constant
// speed once started; touching the dreamer with its trigger loses the level. When the dreamer
// escapes into the dreamcatcher the hand makes one last lunge (its transform, while the world is
// paused) until its fingertip is level with her, and dies. Distances are measured from the
// fingertip; its animator is on its first child.
class CandyJarHand : public Behaviour {
public:
    float speed = 3;
    Ref<SceneObject> fingertip;
    float attackDistance = 2;
    float attackSpeed = 8;
    float targetX = 0;
    bool finalAttack = false;
    std::string lossLine =
        translatable("The hand caught the girl. Fly on ahead so she can run away!");

    static void describe(Describe<CandyJarHand>& d);

    void onTriggerEnter(Collider& other) override;
    void onFrame() override;

    void StartMoving();
    // Puts the hand where its fingertip is at x.
    void SetPosition(float fingertipXPos);
    void StartFinalAttack(float dreamerX);

    // How far right of the hand's own x its fingertip is.
    float FingertipOffset() const;

private:
    void CatchDreamer();
    void SetTrigger(const char* name);
    void MoveToX(float x);
};

}  // namespace nl
