/*
 * Opens the process's single window and its OpenGL ES 2 context through SDL, visible for play or
 * hidden for off-screen drawing. Both paths start SDL's video, create a window, give it a context
 * and end in adopt, which alone fills window_ and context_. The hidden path can do its slow part
 * on opener_, which leaves its result in opened_ for openHidden to collect after joining. Once
 * window_ is set, further open calls return true at once and keep what exists.
 */
#include "platform/desktop/SdlVideo.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/core/Log.h"
#include "platform/desktop/QuietStderr.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/Screen.h"

namespace nl {

namespace {
// Off-screen drawing for whoever asks first (headless runs, tests, benchmarks).
[[maybe_unused]] const bool kProvider = [] {
    // SdlVideo::get() sits inside the inner lambda, so registering during static initialization
    // starts nothing in SDL.
    GraphicsDevice::setContextProvider([] { return SdlVideo::get().openHidden(); });
    return true;
}();
}  // namespace

SdlVideo::~SdlVideo() {
    // Destroying a std::thread that is still joinable terminates the process, so the join comes
    // before the members go.
    finishOpening();
}

SdlVideo& SdlVideo::get() {
    static SdlVideo video;
    return video;
}

void SdlVideo::placeDriverCache(bool headless, const std::string& dataFolder) {
    // Either variable already in the environment wins. Outside headless runs, an empty dataFolder
    // leaves everything unset.
    if (std::getenv("MESA_SHADER_CACHE_DIR") || std::getenv("MESA_SHADER_CACHE_DISABLE")) return;
    if (headless)
        setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    else if (!dataFolder.empty())
        setenv("MESA_SHADER_CACHE_DIR", (dataFolder + "/driver-cache").c_str(), 0);
}

bool SdlVideo::initVideo(bool headless) {
    if (videoReady_) return true;
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    // SDL picks its driver during SDL_InitSubSystem, so the hint must come first. An empty
    // SDL_VIDEODRIVER counts as unset.
    if (headless && (!driver || !*driver)) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    int started = 0;
    {
        // Without a display the probes print their own complaints ("XDG_RUNTIME_DIR is
        // invalid"); what came of them is in SDL's error and the log.
        QuietStderr quiet;
        started = SDL_InitSubSystem(SDL_INIT_VIDEO);
    }
    if (started != 0) {
        Log::error(std::string("SDL cannot start its video: ") + SDL_GetError());
        return false;
    }
    // SDL reads these attributes when it creates a window and context, so they are set before
    // either exists.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    videoReady_ = true;
    return true;
}

SdlVideo::Opened SdlVideo::withContext(SDL_Window* window) {
    Opened made{window, SDL_GL_CreateContext(window), {}};
    // The caller gets a window with its context, or neither and a reason. The error text is taken
    // before SDL_DestroyWindow, which could replace it.
    if (!made.context) {
        made.error = std::string("No OpenGL ES 2 context: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        made.window = nullptr;
    }
    return made;
}

bool SdlVideo::adopt(const Opened& made, bool windowed) {
    if (!made.context) {
        Log::error(made.error);
        return false;
    }
    // A context made on the opening thread was released there and becomes current here. The
    // members are filled only after this succeeds, so window_ stays null on failure.
    if (SDL_GL_MakeCurrent(made.window, made.context) != 0) {
        Log::error(std::string("The context cannot be made current: ") + SDL_GetError());
        return false;
    }
    window_ = made.window;
    context_ = made.context;
    GraphicsDevice::get().contextCreated(windowed);
    return true;
}

bool SdlVideo::hasDisplay() {
    if (!initVideo(false)) return false;
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (asked && *asked) return true;
    // SDL can start on a driver that shows nothing, which is no display to play on. The check
    // keeps a null name out of std::string.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    return driver != "offscreen" && driver != "dummy";
}

bool SdlVideo::openWindow(const std::string& title, int width, int height) {
    if (window_) return true;
    if (!initVideo(false)) return false;
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
        // Keep the window within the display, at the game's proportions.
        float fit = std::min(0.85f * static_cast<float>(mode.w) / static_cast<float>(width),
                             0.85f * static_cast<float>(mode.h) / static_cast<float>(height));
        // The window is only ever shrunk. On a 1920 by 1080 display, a 1600 by 1200 request gives
        // min(1.02, 0.765), so both sides shrink to 0.765 of what was asked, about 1224 by 918.
        if (fit < 1) {
            width = static_cast<int>(static_cast<float>(width) * fit);
            height = static_cast<int>(static_cast<float>(height) * fit);
        }
    }
    SDL_Window* w = SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w) {
        Log::error(std::string("The window cannot be opened: ") + SDL_GetError());
        return false;
    }
    if (!adopt(withContext(w), true)) return false;
    // The swap interval belongs to the current context, so this follows adopt. vsync_ records
    // whether the driver accepted it.
    vsync_ = SDL_GL_SetSwapInterval(1) == 0;
    int pw, ph, lw, lh;
    sizes(pw, ph, lw, lh);
    Screen::setSize(pw, ph);
    float ddpi = 0;
    if (SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0) Screen::setDpi(ddpi);
    return true;
}

void SdlVideo::openHiddenInBackground() {
    if (window_ || opener_.joinable()) return;
    // SDL's video itself starts here: it is quick, and it may print to stderr, which only this
    // thread may mute.
    if (!initVideo(true)) return;
    // The thread writes only opened_, and the join in finishOpening makes that write visible to
    // the thread that reads it.
    opener_ = std::thread([this] {
        opened_ = makeHidden();
        // A context is current on one thread at a time: let it go for the one that draws.
        if (opened_.context) SDL_GL_MakeCurrent(opened_.window, nullptr);
    });
}

void SdlVideo::finishOpening() {
    // Does nothing if no thread was started or it was already joined, so openHidden and the
    // destructor can both call it.
    if (opener_.joinable()) opener_.join();
}

SdlVideo::Opened SdlVideo::makeHidden() {
    SDL_Window* w =
        SDL_CreateWindow("Nightlight", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!w)
        return {nullptr, nullptr,
                std::string("No hidden window for drawing off screen: ") + SDL_GetError()};
    return withContext(w);
}

bool SdlVideo::openHidden() {
    if (window_) return true;
    if (opener_.joinable()) {
        finishOpening();
        // The exchange empties opened_, leaving one holder of the window. If the thread failed,
        // adopt logs its reason here, on the calling thread.
        return adopt(std::exchange(opened_, Opened{}), false);
    }
    if (!initVideo(true)) return false;
    return adopt(makeHidden(), false);
}

void SdlVideo::toggleFullscreen() {
    if (!window_) return;
    // The desktop flag includes SDL's plain full-screen bit, so this is true in either kind of
    // full screen.
    bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlVideo::sizes(int& pw, int& ph, int& lw, int& lh) const {
    // Without a window the sizes are 1, not 0, so a caller can divide by them.
    pw = ph = lw = lh = 1;
    if (!window_) return;
    SDL_GL_GetDrawableSize(window_, &pw, &ph);
    SDL_GetWindowSize(window_, &lw, &lh);
}

void SdlVideo::swap() {
    if (window_) SDL_GL_SwapWindow(window_);
}

}  // namespace nl
