#pragma once
#include <memory>
#include <string>

#include "platform/app/AppOptions.h"
#include "platform/web/WebCanvas.h"

namespace nl {

class Engine;
class WebInput;

// The game in a page. The browser drives the frames (emscripten_set_main_loop on
// requestAnimationFrame); each one either waits for the saved games to be read, starts the
// engine, or runs one frame of it and draws it. Nothing here blocks.
class WebApp {
public:
    explicit WebApp(AppOptions options);
    ~WebApp();
    WebApp(const WebApp&) = delete;
    WebApp& operator=(const WebApp&) = delete;

    void frame();
    void storageLoaded() { storageLoaded_ = true; }
    void resized() { canvas_.fit(); }
    // A JSON line for tests and the developer: the scene, the player's position, the tilt, the
    // frame times.
    const std::string& debugState();
    // The authored fields of the first component of `type` as JSON, after calling its operation
    // `op` when one is named (what its button would do): for tests. "null" when there is none.
    const std::string& debugComponent(const std::string& type, const std::string& op);

private:
    bool start();
    void measure(double stepMs, double drawMs);

    AppOptions options_;
    WebCanvas canvas_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<WebInput> input_;
    bool storageLoaded_ = false;
    bool failed_ = false;
    bool shown_ = false;
    double last_ = 0;
    // Work of the frames drawn so far: the engine's frames and the drawing (not the wait for the
    // display). A reader takes two readings and divides the differences.
    double stepTotal_ = 0, drawTotal_ = 0, gameSeconds_ = 0;
    long drawnFrames_ = 0;
    std::string debug_;
};

}  // namespace nl
