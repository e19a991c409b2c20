#pragma once
#include <array>
#include <vector>

#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"
#include "platform/input/Key.h"
#include "platform/input/Touch.h"

namespace nl {

// Everything the game can read from the input during one frame, with the frame's duration: what
// a recording keeps of each frame and what a replay puts back before it.
struct InputFrame {
    static constexpr std::size_t kKeys = static_cast<std::size_t>(Key::Count);
    static constexpr int kMouseButtons = 3;

    float dt = 0;
    std::array<bool, kKeys> held{}, down{}, up{};
    std::array<bool, kMouseButtons> buttons{}, buttonsDown{}, buttonsUp{};
    Vec2 mouse, scroll;
    bool mousePresent = true;
    std::vector<Touch> touches;
    Vec3 acceleration{0, 0, -1};
    float axis = 0;
};

}  // namespace nl
