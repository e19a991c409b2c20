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
struct EmscriptenDeviceMotionEvent;

namespace nl {

class Input;
class WebCanvas;

// Feeds the engine's input from the page through html5.h: touches on the canvas, the mouse
// (finger 0 until a real touch is seen), keys, and the tilt from `devicemotion`, turned to the
// screen's orientation. The reading eases like a desktop controller's sensor; where no motion
// event ever comes (a desktop browser) W/A/S/D tilt as on the desktop.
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
    void deviceMotion(const EmscriptenDeviceMotionEvent& e);
    void focusLost();

private:
    Vec2 toPixels(double cssX, double cssY) const;
    void gesture();

    Input& input_;
    const WebCanvas& canvas_;
    TiltEmulator tilt_;
    std::optional<Vec3> motion_;
    std::map<long, int> fingers_;
    int nextFinger_ = 1;
    std::function<void()> firstGesture_;
};

}  // namespace nl
