/*
 * Drives the player's body from the steering values that TiltSensitivityUI keeps in static
 * members. Each physics step adds to the velocity the body already has, whereas the Move methods
 * replace it. Both paths need the body and sprite references taken on the first frame, and either
 * one may be missing.
 */
#include "tilt/PlayerController.h"

#include "platform/core/TypeRegistry.h"
#include "platform/physics/Body.h"
#include "platform/render/SpriteRenderer.h"
#include "tilt/TiltSensitivityUI.h"

namespace nl {

NL_COMPONENT(PlayerController);

void PlayerController::describe(Describe<PlayerController>& d) {
    NL_FIELDS(d, phoneAccelerationMode, moveSpeedModifier);
    d.op("SetMoveSpeed", &PlayerController::SetMoveSpeed)
        .op("MoveRight", &PlayerController::MoveRight)
        .op("MoveLeft", &PlayerController::MoveLeft)
        .op("MoveUp", &PlayerController::MoveUp)
        .op("MoveDown", &PlayerController::MoveDown);
}

void PlayerController::onFirstFrame() {
    PlayerSr = getComponent<SpriteRenderer>();
    rb = getComponent<Body>();
}

// The change is added per step with no time factor, so acceleration depends on the step rate. At a
// linear steering of 0.5 and the default modifier of 0.5, each step adds 0.25.
void PlayerController::onPhysicsStep() {
    switch (phoneAccelerationMode) {
        case PhoneAccelerationMode::Linear:
            dirX = TiltSensitivityUI::LinearX() * moveSpeedModifier;
            dirY = TiltSensitivityUI::LinearY() * moveSpeedModifier;
            break;
        case PhoneAccelerationMode::Quadratic:
            dirX = TiltSensitivityUI::QuadraticX() * moveSpeedModifier;
            dirY = TiltSensitivityUI::QuadraticY() * moveSpeedModifier;
            break;
        case PhoneAccelerationMode::Cubic:
            dirX = TiltSensitivityUI::CubicX() * moveSpeedModifier;
            dirY = TiltSensitivityUI::CubicY() * moveSpeedModifier;
            break;
    }
    Body* body = rb.get();
    if (!body) return;
    Vec2 v = body->velocity();
    Vec2 n{v.x + dirX, v.y + dirY};
    // The cap acts on the length of the vector, not on each axis, so the direction stays: (15, 20)
    // has length 25 and becomes (9, 12).
    if (n.length() > kSpeedCap) n = n.normalized() * kSpeedCap;
    body->setVelocity(n);
    float x = body->velocity().x;
    SpriteRenderer* sr = PlayerSr.get();
    if (!sr) return;
    // A horizontal speed of exactly 0 keeps the last facing.
    if (x > 0 && !sr->flipX)
        sr->flipX = true;
    else if (x < 0 && sr->flipX)
        sr->flipX = false;
}

void PlayerController::SetVelocityAndFlip(float x, float y, bool flip) {
    if (Body* body = rb.get()) body->setVelocity({x, y});
    if (SpriteRenderer* sr = PlayerSr.get()) sr->flipX = flip;
}

// With the default modifier the speed is 15 * 0.5 = 7.5. No cap is applied here; a modifier above
// 1 is held back by the next physics step.
void PlayerController::MoveRight() {
    SetVelocityAndFlip(kSpeedCap * moveSpeedModifier, 0, true);
}
void PlayerController::MoveLeft() {
    SetVelocityAndFlip(-kSpeedCap * moveSpeedModifier, 0, false);
}
void PlayerController::MoveUp() {
    SetVelocityAndFlip(0, kSpeedCap * moveSpeedModifier, true);
}
void PlayerController::MoveDown() {
    SetVelocityAndFlip(0, -kSpeedCap * moveSpeedModifier, false);
}

}  // namespace nl
