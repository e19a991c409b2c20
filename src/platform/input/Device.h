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
    // (with no sensor to tilt) touch.
    enum class Controls { Desktop, PhoneTilt, PhoneTouch };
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
    bool keepAwake_ = false;
    bool quitRequested_ = false;
};

}  // namespace nl
