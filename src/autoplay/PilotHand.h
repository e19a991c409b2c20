#pragma once
#include <string>

#include "platform/core/Vec2.h"
#include "platform/input/Key.h"

namespace nl {

class Engine;
class Input;
class Player;

// The pilot's hand on the phone: it tilts the phone toward a target by as much as the player's
// speed calls for, lies it flat on arrival, and taps the screen where a button is. It only ever
// feeds the input, as a hand would; it never moves a body.
//
// The default tilt settings make the steering value the tilt angle in radians (sin of the
// reading's axis), and each physics step adds half of it to the velocity against a drag of 1.5 a
// second, so a held value L settles at about 16.7 L units a second.
class PilotHand {
public:
    static constexpr float kCruise = 6.0f;       // units a second
    static constexpr float kSettleGain = 16.7f;  // speed per unit of steering held
    static constexpr float kCorrection = 0.25f;  // steering per unit of speed error
    static constexpr int kTapRetry =
        120;  // frames between taps on a button that has not led on yet

    PilotHand(Engine& engine, Input& input) : engine_(engine), input_(input) {}
    // On the engine's own input.
    explicit PilotHand(Engine& engine);

    // Lifts the finger of last frame's tap and the key of last frame's press: each is down for one
    // frame and up the next.
    void beginFrame();
    // Tilts for this frame toward the target; true (and flat) when the player is within reach.
    // `cruise` is the speed it asks for far off; within cruise / approach units it slows down.
    bool steer(Vec2 target, float reach, float cruise = kCruise, float approach = 2.0f);
    void lieFlat() { tilt(0, 0); }
    // Rolls the phone about its long side so that a steering value of `value` (-1 to 1) comes out
    // under the player's tilt sensitivity: the plank's way of reading the phone.
    void roll(float value);
    // Taps the middle of a UI object ("Canvas/Panel/Button"); false if it is not on screen.
    bool tap(const std::string& path);
    // Presses a key for this frame; it is let go the next.
    void press(Key key);
    Engine& engine() const { return engine_; }
    // The player while its body moves with the world; null before the spawn lets it go, while
    // the world waits, and once the level is decided.
    static Player* freePlayer();

private:
    static constexpr int kFinger = 7;  // clear of the mouse's finger 0
    void tilt(float x, float y);

    Engine& engine_;
    Input& input_;
    bool fingerDown_ = false;
    Key keyDown_ = Key::Unknown;
    Vec2 fingerAt_;
};

}  // namespace nl
