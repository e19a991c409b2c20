#pragma once
#include <string>
#include <thread>

struct SDL_Window;

namespace nl {

// The process's one SDL window and its OpenGL ES 2 context: a visible, resizable, high-DPI
// window for play, or a small hidden one whose context draws off screen (headless runs, tests).
// The context lives until the process ends.
class SdlVideo {
public:
    static SdlVideo& get();

    // Where the graphics driver keeps the shaders it has compiled, to be called before the video
    // starts: a run given its own data folder keeps them in it ("driver-cache"), and a headless
    // run, one short process among many, keeps none; otherwise, and wherever the user's own
    // settings say, the driver's usual place. Mesa's settings; other drivers ignore them.
    static void placeDriverCache(bool headless, const std::string& dataFolder);

    // Opens the game's window (once); false, with the reason in the log, if it cannot.
    bool openWindow(const std::string& title, int width, int height);
    // A hidden window's context, for drawing off screen; with no SDL_VIDEODRIVER set, SDL's
    // "offscreen" driver is used, which needs no display.
    bool openHidden();
    // Starts opening the hidden window's context on another thread, for a run that will draw
    // later: a software driver takes tens of milliseconds to start, which then pass while the
    // scene loads instead of after it. openHidden takes the context over on its own thread.
    void openHiddenInBackground();
    // Waits for that thread: it must not outlive the run, nor see the libraries it is in the
    // middle of using torn down at exit.
    void finishOpening();

    // True when SDL found a display to show a window on (or was told to use a driver without
    // one through SDL_VIDEODRIVER).
    bool hasDisplay();

    SDL_Window* window() const { return window_; }
    bool vsync() const { return vsync_; }
    void toggleFullscreen();
    // The window's size in pixels (its drawable size on high-DPI screens) and in points.
    void sizes(int& pixelWidth, int& pixelHeight, int& pointWidth, int& pointHeight) const;
    void swap();

private:
    SdlVideo() = default;
    ~SdlVideo();
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;
    struct Opened {
        SDL_Window* window = nullptr;
        void* context = nullptr;
        std::string error;
    };
    // The hidden window and its context, current on the calling thread; or the reason why not.
    static Opened makeHidden();
    // The window's context (or the reason there is none; the window is then gone).
    static Opened withContext(SDL_Window* window);
    // Makes the context current here and tells the graphics device; false, logged, if it cannot.
    bool adopt(const Opened& made, bool windowed);
    bool initVideo(bool headless);
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool videoReady_ = false;
    bool vsync_ = false;
    std::thread opener_;
    Opened opened_;  // what the opening thread made, read only once it has been joined
};

}  // namespace nl
