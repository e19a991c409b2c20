#pragma once
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"
#include "platform/input/InputFrame.h"
#include "platform/input/Key.h"
#include "platform/input/Touch.h"

namespace nl {

class ScriptedInput;

// What the player does with the device: keys, the mouse, touches and the tilt reading. A platform
// backend (the desktop window, a browser, a scripted timeline in headless runs, a test) feeds it
// between frames; the game reads it during the frame.
//
// Feeding takes effect at once, except that an event that would undo a press made since the last
// frame (a key released, a finger lifted, a button let go) waits for the next frame: every press
// is seen by at least one frame, however quick the tap.
//
// The tilt reading is what a phone's accelerometer reports, in units of g: x to the right, y up the
// screen, z out of the screen. A phone lying flat on its back reads (0, 0, -1); held upright,
// (0, -1, 0).
class Input : public EngineSystem {
public:
    static constexpr int kMouseButtons = 3;  // 0 left (primary), 1 right, 2 middle
    static constexpr int kMouseFingerId = 0;

    Input();
    ~Input() override;

    // ---- keys
    bool key(Key k) const { return held_[index(k)]; }
    bool keyDown(Key k) const { return down_[index(k)]; }  // pressed in this frame
    bool keyUp(Key k) const { return up_[index(k)]; }      // released in this frame
    // Left/Right arrows and A/D: -1 to 1, easing toward the keys held at 3 units a second and
    // snapping through 0 when the direction reverses.
    float horizontalAxis() const { return axis_; }
    float horizontalAxisRaw() const;

    // ---- mouse (pixels, origin at the bottom left)
    bool mousePresent() const { return mousePresent_; }
    Vec2 mousePosition() const { return mouse_; }
    bool mouseButton(int b) const { return valid(b) && buttons_[b]; }
    bool mouseButtonDown(int b) const { return valid(b) && buttonsDown_[b]; }
    bool mouseButtonUp(int b) const { return valid(b) && buttonsUp_[b]; }
    Vec2 mouseScrollDelta() const { return scroll_; }

    // ---- touches (the primary mouse button counts as finger 0 where there is no touch screen)
    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch* touch(int fingerId) const;
    bool mouseCountsAsTouch() const { return mouseAsTouch_; }

    // ---- tilt
    Vec3 acceleration() const { return acceleration_; }

    // ---- feeding
    void pressKey(Key k);
    void releaseKey(Key k);
    void moveMouse(Vec2 position);
    void pressMouseButton(int b);
    void releaseMouseButton(int b);
    void scrollMouse(Vec2 delta);
    void setMousePresent(bool present) { mousePresent_ = present; }
    void setMouseCountsAsTouch(bool on) { mouseAsTouch_ = on; }
    void beginTouch(int fingerId, Vec2 position);
    void moveTouch(int fingerId, Vec2 position);
    void endTouch(int fingerId, Vec2 position);
    void cancelTouch(int fingerId);
    void setAcceleration(Vec3 reading) { acceleration_ = reading; }
    // Lifts every key, button and finger: for a window that loses the focus.
    void releaseAll();

    // A timeline that feeds this input frame by frame (headless runs). Its first frame's events
    // apply at once.
    void setScript(std::unique_ptr<ScriptedInput> script);

    // What the game reads in the coming frame (its duration left at 0), and putting such a reading
    // back: the whole state at once, with nothing deferred, as a replay needs it.
    InputFrame capture() const;
    void restore(const InputFrame& frame);

    void endOfFrame() override;

private:
    static std::size_t index(Key k) { return static_cast<std::size_t>(k); }
    static bool valid(int b) { return b >= 0 && b < kMouseButtons; }
    Touch* findTouch(int fingerId);
    void defer(std::function<void()> event) { deferred_.push_back(std::move(event)); }
    void advanceAxis(float dt);

    static constexpr std::size_t kKeys = static_cast<std::size_t>(Key::Count);
    std::array<bool, kKeys> held_{}, down_{}, up_{};
    std::array<bool, kMouseButtons> buttons_{}, buttonsDown_{}, buttonsUp_{};
    Vec2 mouse_, scroll_;
    bool mousePresent_ = true;
    bool mouseAsTouch_ = true;
    std::vector<Touch> touches_;
    Vec3 acceleration_{0, 0, -1};
    float axis_ = 0;
    std::vector<std::function<void()>> deferred_;
    std::unique_ptr<ScriptedInput> script_;
};

}  // namespace nl
