#pragma once
#include <functional>
#include <map>
#include <optional>

#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"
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
// A phone with no sensor, or whose sensor was refused, steers by touch: a thumb held down and
// dragged tilts as far as it has moved from where it went down, a third of the screen's height
// being full tilt. The touch still reaches the game as a touch, so buttons and taps work as ever.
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

    // Turns steering by touch on, saying why (once).
    void steerByTouch(const char* why);
    bool touchSteers() const { return touchSteers_; }
    // No reading this long after the first tap: there is no sensor.
    static constexpr double kSensorWaitMs = 1000;
    // The drag, as a share of the screen's height, that is full tilt.
    static constexpr double kFullTiltShare = 1.0 / 3.0;

private:
    Vec2 toPixels(double cssX, double cssY) const;
    void gesture();
    void steerWith(int type, const EmscriptenTouchPoint& t);
    std::optional<Vec2> drag() const;

    Input& input_;
    const WebCanvas& canvas_;
    TiltEmulator tilt_;
    std::optional<Vec3> motion_;
    std::map<long, int> fingers_;
    int nextFinger_ = 1;
    std::function<void()> firstGesture_;
    double firstTapMs_ = -1;
    bool touchSteers_ = false;
    // The steering thumb: its touch id, where it went down and where it is (CSS px, y down).
    std::optional<long> thumb_;
    Vec2 thumbFrom_, thumbAt_;
};

}  // namespace nl
