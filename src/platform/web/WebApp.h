#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/AppOptions.h"
#include "platform/core/Vec3.h"
#include "platform/web/WebCanvas.h"

namespace nl {

class Device;
class Engine;
class SceneObject;
class WebInput;

// The game in a page. The browser drives the frames (emscripten_set_main_loop on
// requestAnimationFrame); each one either waits for the saved games to be read, takes one step
// of the start, or runs one frame of the engine and draws it. Nothing here blocks, and the start
// is cut into steps so that the page can show the loading bar moving between them.
class WebApp {
public:
    explicit WebApp(AppOptions options);
    ~WebApp();
    WebApp(const WebApp&) = delete;
    WebApp& operator=(const WebApp&) = delete;

    void frame();
    void storageLoaded() { storageLoaded_ = true; }
    void resized() { canvas_.fit(); }
    // The page hidden (another app, the lock screen) or shown again.
    void hiddenChanged(bool hidden);
    // A devicemotion reading (m/s², the device's axes), and the motion sensor refused.
    void motion(Vec3 accelerationIncludingGravity);
    void motionRefused();
    // A JSON line for tests and the developer: the scene, the player's position, the tilt, the
    // frame times.
    const std::string& debugState();
    // The engine's update and draw of each of the last frames (ms, oldest first), as JSON.
    const std::string& recentFrames();
    // The authored fields of the first component of `type` as JSON, after calling its operation
    // `op` when one is named (what its button would do): for tests. "null" when there is none.
    const std::string& debugComponent(const std::string& type, const std::string& op);

private:
    // The steps of the start, one a frame: the canvas's GL context, the engine (which reads the
    // content), the sound device, each atlas page the first scene draws from (sent to the GPU),
    // the scene itself.
    enum class Stage { Canvas, Engine, Sound, Pages, Scene, Running };
    bool startStep();
    void startSteps();
    void runningFrame();
    void makeEngine();
    bool loadFirstScene();
    void measure(double pageMs, double stepMs, double drawMs);
    std::string viewState(SceneObject* player) const;
    void holdUnderCard();
    void tellTouchSteering(Device& device);

    AppOptions options_;
    WebCanvas canvas_;
    std::unique_ptr<Engine> engine_;
    std::uint64_t cardWords_ = ~std::uint64_t{0};  // the translations the card's words are of
    std::unique_ptr<WebInput> input_;
    Stage stage_ = Stage::Canvas;
    std::string scene_;
    std::vector<int> pages_;  // still to be sent to the GPU
    double begun_ = 0;
    bool storageLoaded_ = false;
    bool failed_ = false;
    bool shown_ = false;
    // Held under the turn-your-phone card, and the time scale to give back when turned.
    bool held_ = false;
    // A touch screen with no mouse: asked of the page with the layout, not in every frame, as the
    // game asks what steers many times a frame.
    bool phone_ = false;
    float heldTimeScale_ = 1;
    double last_ = 0;
    // Work of the frames drawn so far: the engine's frames and the drawing (not the wait for the
    // display). A reader takes two readings and divides the differences.
    double pageTotal_ = 0, stepTotal_ = 0, drawTotal_ = 0, gameSeconds_ = 0;
    // The longest step of the start and the longest frame since: what a player feels as a stall.
    double longestStartStep_ = 0, longestFrame_ = 0;
    long drawnFrames_ = 0;
    std::array<float, 512> recent_{};  // the last frames' update and draw, by drawnFrames_
    std::string debug_;
};

}  // namespace nl
