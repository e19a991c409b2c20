#pragma once
#include <cstdint>
#include <span>

#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

class Animator;

// A moving platform: whatever lands on it is sent on to the left or the right.
class MoveOnPlane : public Behaviour {
public:
    enum class MoveDirection : std::int32_t { LEFT = 0, RIGHT = 1 };

    float speed = 0;
    Ref<Animator> platformAnim;
    MoveDirection direction = MoveDirection::LEFT;

    static void describe(Describe<MoveOnPlane>& d);

    void onFirstFrame() override;
    void onCollisionEnter(const Collision& collision) override;
};

inline std::span<const char* const> enumNames(MoveOnPlane::MoveDirection) {
    static constexpr const char* names[] = {"LEFT", "RIGHT"};
    return names;
}

}  // namespace nl
