#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"
#include "platform/core/Vec2.h"
#include "platform/physics/RaycastHit.h"

namespace nl {

class Animator;
class Body;
class LineRenderer;

// An enemy that watches the player along a straight line of sight: seen within range, the player
// is chased and a sight line from the enemy's eye (child 0) points at it. Walls block the view.
class EnemyVision : public Behaviour {
public:
    float AggroRange = 5;
    float ForceMagnitude = 2;

    Ref<SceneObject> Player;
    Ref<Body> rb2D;
    Ref<Animator> animator;
    Ref<LineRenderer> VisionLine;
    Vec2 Direction;
    Vec2 Heading;
    float Distance = 0;
    RaycastHit hit;

    static void describe(Describe<EnemyVision>& d);

    void onFirstFrame() override;
    void onFrame() override;

private:
    void GetDirection();
    bool SeesPlayer() const;
    void Chase();
    void SetChasing(bool chasing);
};

}  // namespace nl
