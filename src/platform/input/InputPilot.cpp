/*
 * Keeps the factory in a function-local static, empty until one is assigned.
 */
#include "platform/input/InputPilot.h"

namespace nl {

std::function<std::unique_ptr<InputPilot>()>& InputPilot::autoplay() {
    static std::function<std::unique_ptr<InputPilot>()> make;
    return make;
}

}  // namespace nl
