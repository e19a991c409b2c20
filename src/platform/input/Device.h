#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/EngineSystem.h"

namespace nl {

// The device services the game asks for (engine().system<Device>()): a short vibration, keeping
// the screen awake, quitting. The platform installs what they do once for the process (the
// desktop: a controller rumble, the screen saver, closing the window); without one they are only
// counted, which is what tests look at.
class Device : public EngineSystem {
public:
    // How the player steers here: a desktop's keys, mouse and controller, or a phone's tilt or
    // touch (with no sensor to tilt, or by the player's choice).
    enum class Controls { Desktop, PhoneTilt, PhoneTouch };
    // The player's choice of steering by touch on a phone. Left to the device, touch steers where
    // no motion sensor answers; chosen on, it steers even with one; chosen off, it never does.
    enum class TouchSteering { Automatic, On, Off };
    struct Backend {
        std::function<void()> vibrate;
        std::function<void(bool)> keepScreenAwake;
        std::function<void()> quit;
        // False where quitting means nothing (a page: the browser closes it).
        bool canQuit = true;
        std::function<Controls()> controls;
        // The languages the player set the device to, the most preferred first, as the platform
        // names them ("de_DE.UTF-8", "pt-BR").
        std::function<std::vector<std::string>()> languages;
    };
    static Backend& backend();

    // Asks for a short vibration, unless the player turned vibration off.
    void vibrate();
    void setVibrationOn(bool on) { vibrationOn_ = on; }
    bool vibrationOn() const { return vibrationOn_; }
    void setKeepScreenAwake(bool awake);
    void quit();
    bool canQuit() const { return backend().canQuit; }
    Controls controls() const {
        return backend().controls ? backend().controls() : Controls::Desktop;
    }

    // The game sets the choice; the platform reads it each frame and steers by touch or not.
    void chooseTouchSteering(TouchSteering choice) { touchSteering_ = choice; }
    TouchSteering touchSteering() const { return touchSteering_; }
    // Whether the player has been told, ever, that the thumb steers: the platform tells them once
    // and sets it, the game keeps it in its settings.
    void setTouchSteeringTold(bool told) { touchSteeringTold_ = told; }
    bool touchSteeringTold() const { return touchSteeringTold_; }

    // None without a platform (tests): the game is then in English.
    std::vector<std::string> languages() const {
        return backend().languages ? backend().languages() : std::vector<std::string>{};
    }

    int vibrationCount() const { return vibrations_; }
    bool screenKeptAwake() const { return keepAwake_; }
    bool quitRequested() const { return quitRequested_; }

private:
    int vibrations_ = 0;
    bool vibrationOn_ = true;
    TouchSteering touchSteering_ = TouchSteering::Automatic;
    bool touchSteeringTold_ = false;
    bool keepAwake_ = false;
    bool quitRequested_ = false;
};

}  // namespace nl
