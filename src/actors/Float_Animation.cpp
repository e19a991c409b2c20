#include "actors/Float_Animation.h"

#include <cmath>
#include <numbers>

#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

namespace nl {

NL_COMPONENT(Float_Animation);

void Float_Animation::describe(Describe<Float_Animation>& d) {
    NL_FIELDS(d, degreesPerSecond, amplitude, frequency, disableOnPlayerTouch, isFloating,
              posOffset, tempPos);
}

void Float_Animation::onFirstFrame() {
    posOffset = transform().localPosition();
}

void Float_Animation::onFrame() {
    if (!isFloating) return;
    const Time& time = engine().time();
    // A world-space turn about z: applied before the object's own rotation.
    Quat turn = Quat::fromZ(degreesPerSecond * time.frameTime());
    transform().setRotation(turn * transform().rotation());
    // The bob follows the physics clock, so it moves in step with the bodies around it.
    auto t = static_cast<float>(time.physicsTime());
    tempPos = posOffset;
    tempPos.y += amplitude * std::sin(t * std::numbers::pi_v<float> * frequency);
    transform().setLocalPosition(tempPos);
}

void Float_Animation::onTriggerEnter(Collider& other) {
    PlayerTouched(other.object());
}

void Float_Animation::onCollisionEnter(const Collision& collision) {
    if (collision.otherObject) PlayerTouched(*collision.otherObject);
}

void Float_Animation::PlayerTouched(const SceneObject& other) {
    if (disableOnPlayerTouch && other.compareTag("Player")) isFloating = false;
}

}  // namespace nl
