/*
 * Translates SDL events into calls on the engine's Input and gathers the raw material for the tilt
 * reading. handle takes events one by one and also keeps the state that outlasts them: open
 * controllers, finger numbers, the mouse position and the start of a right-button drag. frame then
 * passes that state through sources to the tilt emulator and stores the result as the
 * acceleration. Positions are given in pixels with y pointing up, whereas SDL's point down.
 */
#include "platform/desktop/DesktopInput.h"

#include <SDL.h>

#include <algorithm>

#include "platform/desktop/DesktopKeys.h"
#include "platform/desktop/SdlVideo.h"
#include "platform/input/Input.h"
#include "platform/input/TiltMapper.h"
#include "platform/render/Screen.h"

namespace nl {

namespace {
constexpr float kStickRange = 32767.0f;
// Motor strengths out of 0xFFFF, for the low- and high-frequency motors.
constexpr Uint16 kRumbleLow = 0x6000, kRumbleHigh = 0xB000;
// SDL stops the rumble itself after this time, so no stop call is needed.
constexpr Uint32 kRumbleMs = 120;
// A drag across this share of the window's shorter side tilts all the way.
constexpr float kDragReach = 0.3f;
}  // namespace

DesktopInput::DesktopInput(Input& input) : input_(input) {
    // Where sensors cannot be initialised the joint call fails, so controllers are tried again
    // alone.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR) != 0)
        SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    input_.setMouseCountsAsTouch(SDL_GetNumTouchDevices() == 0);
    input_.setMousePresent(true);
}

DesktopInput::~DesktopInput() {
    for (auto& [id, c] : controllers_)
        SDL_GameControllerClose(c);
}

// Window units differ from pixels on high-density screens. With 1440x720 units on 2880x1440
// pixels, (100, 200) becomes (200, 1040): scaled by 2, then y flipped. The max keeps a window of
// zero size from dividing by zero.
Vec2 DesktopInput::toPixels(float x, float y) const {
    int pw, ph, lw, lh;
    SdlVideo::get().sizes(pw, ph, lw, lh);
    float sx = static_cast<float>(pw) / static_cast<float>(std::max(1, lw));
    float sy = static_cast<float>(ph) / static_cast<float>(std::max(1, lh));
    return {x * sx, static_cast<float>(ph) - y * sy};
}

void DesktopInput::openController(int index) {
    if (!SDL_IsGameController(index)) return;
    SDL_GameController* c = SDL_GameControllerOpen(index);
    if (!c) return;
    // The accelerometer is off until enabled, and sources() reads just the enabled ones.
    if (SDL_GameControllerHasSensor(c, SDL_SENSOR_ACCEL))
        SDL_GameControllerSetSensorEnabled(c, SDL_SENSOR_ACCEL, SDL_TRUE);
    // Keyed by instance id, not by the device index passed in, because the removal event names the
    // controller by instance id.
    controllers_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c))] = c;
}

void DesktopInput::closeController(std::int32_t id) {
    auto it = controllers_.find(id);
    if (it == controllers_.end()) return;
    SDL_GameControllerClose(it->second);
    controllers_.erase(it);
}

int DesktopInput::fingerFor(std::int64_t sdlFinger, bool create) {
    auto it = fingers_.find(sdlFinger);
    if (it != fingers_.end()) return it->second;
    // A motion or release whose press was not seen gets -1, and handle drops it.
    if (!create) return -1;
    // Numbers start at 1, as the mouse may stand in for finger 0, and keep counting up, so a new
    // touch does not take an old one's number.
    return fingers_[sdlFinger] = nextFinger_++;
}

void DesktopInput::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
            // Auto-repeat is skipped, so holding a key counts as one press.
            if (!e.key.repeat) input_.pressKey(DesktopKeys::fromScancode(e.key.keysym.scancode));
            break;
        case SDL_KEYUP:
            input_.releaseKey(DesktopKeys::fromScancode(e.key.keysym.scancode));
            break;
        case SDL_MOUSEMOTION:
            // SDL also makes mouse events out of touches; taking them would report the finger
            // twice.
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            mouse_ = toPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            input_.moveMouse(mouse_);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            int b = e.button.button == SDL_BUTTON_LEFT    ? 0
                    : e.button.button == SDL_BUTTON_RIGHT ? 1
                                                          : 2;
            mouse_ = toPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            // The pointer is moved first, so the press or release happens at the place of the
            // click.
            input_.moveMouse(mouse_);
            bool down = e.type == SDL_MOUSEBUTTONDOWN;
            // The right button's press marks where a tilt drag begins; its release ends the drag.
            if (b == 1) dragStart_ = down ? std::optional<Vec2>(mouse_) : std::nullopt;
            down ? input_.pressMouseButton(b) : input_.releaseMouseButton(b);
            break;
        }
        case SDL_MOUSEWHEEL:
            input_.scrollMouse({static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            input_.setMouseCountsAsTouch(false);  // a real touch screen speaks for itself
            int w = Screen::width(), h = Screen::height();
            // SDL gives finger positions as shares from 0 to 1, measured from the top: y = 0.25 on
            // a screen 720 high is 540 from the bottom.
            Vec2 at{e.tfinger.x * static_cast<float>(w), (1 - e.tfinger.y) * static_cast<float>(h)};
            int id = fingerFor(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (id < 0) break;
            if (e.type == SDL_FINGERDOWN) input_.beginTouch(id, at);
            if (e.type == SDL_FINGERMOTION) input_.moveTouch(id, at);
            if (e.type == SDL_FINGERUP) {
                input_.endTouch(id, at);
                // Forgotten after the end is reported, since SDL may use the same finger id for a
                // later touch.
                fingers_.erase(e.tfinger.fingerId);
            }
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            openController(e.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            closeController(e.cdevice.which);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Keys let go while another window has the focus may not be reported here and
                // would otherwise seem held.
                input_.releaseAll();
                dragStart_.reset();
            }
            break;
        default:
            break;
    }
}

// Fills in whatever inputs are available and leaves the choice between them to the emulator. The
// first controller that delivers an accelerometer reading supplies it.
TiltEmulator::Sources DesktopInput::sources() const {
    TiltEmulator::Sources s;
    for (auto& [id, c] : controllers_) {
        float a[3];
        if (SDL_GameControllerIsSensorEnabled(c, SDL_SENSOR_ACCEL) &&
            SDL_GameControllerGetSensorData(c, SDL_SENSOR_ACCEL, a, 3) == 0) {
            s.accelerometer = TiltMapper::fromControllerAccelerometer({a[0], a[1], a[2]});
            break;
        }
    }
    if (!controllers_.empty()) {
        // The controller with the lowest instance id, as the map is ordered; it need not be the
        // one whose accelerometer was read.
        SDL_GameController* c = controllers_.begin()->second;
        float x = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX) / kStickRange;
        // SDL's stick axis grows downwards, hence the sign. Its range reaches -32768, slightly
        // past -1 after the division, hence the clamp below.
        float y = -SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY) / kStickRange;
        s.stick = Vec2{std::clamp(x, -1.0f, 1.0f), std::clamp(y, -1.0f, 1.0f)};
    }
    if (dragStart_) {
        // On 1440x720 the reach is 0.3 * 720 = 216 pixels, so a drag of 108 to the right gives
        // 0.5. Longer drags exceed 1 here.
        float reach = kDragReach * static_cast<float>(std::min(Screen::width(), Screen::height()));
        s.drag = (mouse_ - *dragStart_) / std::max(1.0f, reach);
    }
    s.up = input_.key(Key::W);
    s.left = input_.key(Key::A);
    s.down = input_.key(Key::S);
    s.right = input_.key(Key::D);
    return s;
}

void DesktopInput::frame(float realSeconds) {
    input_.setAcceleration(tilt_.update(sources(), realSeconds));
}

void DesktopInput::rumble() {
    for (auto& [id, c] : controllers_)
        SDL_GameControllerRumble(c, kRumbleLow, kRumbleHigh, kRumbleMs);
}

}  // namespace nl
