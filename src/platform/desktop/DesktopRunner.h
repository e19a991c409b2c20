#pragma once

namespace nl {

struct AppOptions;

// Plays the game in a window: the frame loop at the display's refresh (vsync), F11 for full
// screen, the window's close button to quit. With --frames N it stops after N frames, and with
// --screenshot FILE it writes that last frame as a PNG first.
class DesktopRunner {
public:
    static int run(const AppOptions& options);
};

}  // namespace nl
