/*
 * Moves its object in a circle about Center in the screen plane, a small turn each frame. A static
 * body, the attack flag or a missing centre stops the motion and leaves the object where it is.
 */
#include "levels/pressure/PressureLevelRotateAround.h"

#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Body.h"

namespace nl {

NL_COMPONENT(PressureLevelRotateAround);

std::span<const char* const> enumNames(PressureLevelRotateAround::RotateDirection) {
    static constexpr const char* names[] = {"forward", "back"};
    return names;
}

void PressureLevelRotateAround::describe(Describe<PressureLevelRotateAround>& d) {
    NL_FIELDS(d, Center, isAttacking, rotateDirection);
}

void PressureLevelRotateAround::SetDirection() {
    Direction = rotateDirection == RotateDirection::forward ? Vec3{0, 0, 1} : Vec3{0, 0, -1};
}

void PressureLevelRotateAround::onFirstFrame() {
    SetDirection();
    rb = getComponent<Body>();
}

void PressureLevelRotateAround::onFrame() {
    // Read again each frame, so a changed rotateDirection takes effect without a restart.
    SetDirection();
    Body* body = rb.get();
    if ((body && body->type() == BodyType::Static) || isAttacking) return;
    SceneObject* center = Center.get();
    if (!center) return;  // nothing to circle: this frame it stays where it is
    // Scaled by frame time: a frame of 0.02 s turns it 2 degrees. Rotating the offset p - c keeps
    // the radius.
    Quat turn = Quat::fromAxisAngle(Direction, kDegreesPerSecond * engine().time().frameTime());
    Vec3 c = center->transform().position();
    Vec3 p = transform().position();
    transform().setPositionAndRotation(c + turn.rotate(p - c), turn * transform().rotation());
}

}  // namespace nl
