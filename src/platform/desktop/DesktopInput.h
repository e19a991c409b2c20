#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "platform/core/Vec2.h"
#include "platform/input/TiltEmulator.h"

union SDL_Event;
struct _SDL_GameController;

namespace nl {

class Input;

// Feeds the engine's input from SDL: keys, the mouse (also as finger 0 where there is no touch
// screen), touches, game controllers, and the tilt reading made up from a controller's
// accelerometer or stick, a right-button mouse drag or W/A/S/D. Also rumbles the controllers for
// the game's vibrations.
class DesktopInput {
public:
    explicit DesktopInput(Input& input);
    ~DesktopInput();
    DesktopInput(const DesktopInput&) = delete;
    DesktopInput& operator=(const DesktopInput&) = delete;

    void handle(const SDL_Event& event);
    // Once a frame, after the events: the tilt reading for this frame.
    void frame(float realSeconds);
    void rumble();
    TiltSource tiltSource() const { return tilt_.source(); }

private:
    Vec2 toPixels(float windowX, float windowY) const;
    void openController(int deviceIndex);
    void closeController(std::int32_t instanceId);
    int fingerFor(std::int64_t sdlFinger, bool create);
    TiltEmulator::Sources sources() const;

    Input& input_;
    TiltEmulator tilt_;
    std::map<std::int32_t, _SDL_GameController*> controllers_;
    std::map<std::int64_t, int> fingers_;
    int nextFinger_ = 1;
    std::optional<Vec2> dragStart_;
    Vec2 mouse_;
};

}  // namespace nl
