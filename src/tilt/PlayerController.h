#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"
#include "tilt/PhoneAccelerationMode.h"

namespace nl {

class Body;
class SpriteRenderer;

// Moves the player by tilt: every physics step the steering value becomes a velocity change, the
// speed is capped, and the sprite faces the way it moves.
class PlayerController : public Behaviour {
public:
    static constexpr float kSpeedCap = 15.0f;

    PhoneAccelerationMode phoneAccelerationMode = PhoneAccelerationMode::Linear;
    Ref<SpriteRenderer> PlayerSr;
    Ref<Body> rb;
    float moveSpeedModifier = 0.5f;
    float dirX = 0;
    float dirY = 0;

    static void describe(Describe<PlayerController>& d);

    void onFirstFrame() override;
    void onPhysicsStep() override;

    void SetMoveSpeed(float str) { moveSpeedModifier = str; }
    float GetMoveSpeed() const { return moveSpeedModifier; }
    void MoveRight();
    void MoveLeft();
    void MoveUp();
    void MoveDown();

private:
    void SetVelocityAndFlip(float x, float y, bool flip);
};

}  // namespace nl
