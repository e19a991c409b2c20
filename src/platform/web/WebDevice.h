#pragma once

namespace nl {

// The device services in a browser: vibration through navigator.vibrate, keeping the screen awake
// through the Wake Lock API where the browser has it (taken again when the page comes back into
// view, as browsers let it go on hiding), and no quitting: a page is closed by its player.
// The first tap also does what only a gesture may: asks for the motion sensor on iOS, starts the
// sound, and goes full screen in landscape where the browser allows it. Every promise is caught:
// a refusal is said as a warning and the game plays on.
class WebDevice {
public:
    static void install();
    static void firstGesture();
};

}  // namespace nl
