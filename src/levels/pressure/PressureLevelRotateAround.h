#pragma once
#include <cstdint>
#include <span>

#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"
#include "platform/core/Vec3.h"

namespace nl {

class Body;

// Carries a book round its centre at 100 degrees a second until its group attacks.
class PressureLevelRotateAround : public Behaviour {
public:
    enum class RotateDirection : std::int32_t { forward = 0, back = 1 };
    static constexpr float kDegreesPerSecond = 100;

    Ref<SceneObject> Center;
    bool isAttacking = false;
    RotateDirection rotateDirection = RotateDirection::forward;
    Vec3 Direction{0, 0, 1};
    Ref<Body> rb;

    static void describe(Describe<PressureLevelRotateAround>& d);

    void onFirstFrame() override;
    void onFrame() override;

private:
    void SetDirection();
};

std::span<const char* const> enumNames(PressureLevelRotateAround::RotateDirection);

}  // namespace nl
