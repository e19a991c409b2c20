#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"
#include "platform/input/Device.h"
#include "platform/input/ThumbSteering.h"
#include "platform/input/TiltEmulator.h"

struct EmscriptenTouchEvent;
struct EmscriptenMouseEvent;
struct EmscriptenKeyboardEvent;
struct EmscriptenTouchPoint;

namespace nl {

class Input;
class WebCanvas;

// Feeds the engine's input from the page through html5.h: touches on the canvas, the mouse
// (finger 0 until a real touch is seen), keys, and the tilt from `devicemotion`, turned to the
// screen's orientation. The reading eases like a desktop controller's sensor; where no motion
// event ever comes (a desktop browser) W/A/S/D tilt as on the desktop.
//
// A phone with no sensor, or whose sensor was refused, steers by touch, and so does any phone
// whose player chose it: a thumb held down and dragged tilts as far as it has moved from where it
// went down (ThumbSteering), and the sensor is not read meanwhile. Buttons and quick taps still
// reach the game as touches.
class WebInput {
public:
    WebInput(Input& input, const WebCanvas& canvas);
    ~WebInput();
    WebInput(const WebInput&) = delete;
    WebInput& operator=(const WebInput&) = delete;

    // Once a frame, before the engine's frame: the tilt reading for it.
    void frame(float realSeconds);
    // Called on the first tap or click, inside the gesture (permissions and audio need one).
    void onFirstGesture(std::function<void()> f) { firstGesture_ = std::move(f); }

    // The latest devicemotion reading in the screen's terms (g), if any came.
    std::optional<Vec3> motion() const { return motion_; }
    Vec3 reading() const { return tilt_.reading(); }

    // html5.h's callbacks; public only so that the C callbacks can reach them.
    void touch(int type, const EmscriptenTouchEvent& e);
    void mouse(int type, const EmscriptenMouseEvent& e);
    void key(int type, const EmscriptenKeyboardEvent& e);
    void deviceMotion(Vec3 accelerationIncludingGravity);
    void focusLost();

    // Steering by touch turned on by the device (no sensor, or it was refused), saying why; a
    // player who chose it off keeps it off.
    void steerByTouch(const char* why);
    // The player's choice, each frame.
    void choose(Device::TouchSteering choice);
    bool touchSteers() const { return thumbs_.on(); }
    // Whether one of the game's controls is under a point (screen pixels): touches there press it.
    void setControlTest(std::function<bool(Vec2)> test) { thumbs_.setControlTest(std::move(test)); }
    // No reading this long after the first tap: there is no sensor.
    static constexpr double kSensorWaitMs = 1000;

private:
    Vec2 toPixels(double cssX, double cssY) const;
    void gesture();
    void apply();
    void showRing();

    Input& input_;
    const WebCanvas& canvas_;
    TiltEmulator tilt_;
    std::optional<Vec3> motion_;
    ThumbSteering thumbs_;
    std::function<void()> firstGesture_;
    double firstTapMs_ = -1;
    // Why the device would steer by touch (empty: it would not), and what the player chose.
    std::string deviceWhy_;
    Device::TouchSteering choice_ = Device::TouchSteering::Automatic;
    std::optional<Vec2> ring_;
};

}  // namespace nl
