#include "platform/desktop/DesktopRunner.h"

#include "platform/audio/AudioSystem.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "platform/app/AppOptions.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/desktop/DesktopInput.h"
#include "platform/desktop/SdlVideo.h"
#include "platform/input/Device.h"
#include "platform/input/Input.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"

namespace nl {

namespace {

[[maybe_unused]] const bool kInstalled = [] {
    HeadlessRunner::desktopRunner() = [](const AppOptions& o) { return DesktopRunner::run(o); };
    return true;
}();

constexpr int kWindowWidth = 1440, kWindowHeight = 720;  // the phone's proportions, about 2:1
constexpr double kFrameSeconds = 1.0 / 60.0;             // the pace when there is no vsync
constexpr double kShortestFrame = 1.0 / 240.0;           // a vsync that does not wait must not spin

bool pollEvents(DesktopInput& input, bool& quit) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) quit = true;
        if (e.type == SDL_KEYDOWN && e.key.keysym.scancode == SDL_SCANCODE_F11 && !e.key.repeat)
            SdlVideo::get().toggleFullscreen();
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            int pw, ph, lw, lh;
            SdlVideo::get().sizes(pw, ph, lw, lh);
            Screen::setSize(pw, ph);
        }
        input.handle(e);
    }
    return !quit;
}

void installDevice(DesktopInput& input) {
    Device::backend().vibrate = [&input] { input.rumble(); };
    Device::backend().keepScreenAwake = [](bool awake) {
        awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    };
    Device::backend().quit = [] {
        SDL_Event e{};
        e.type = SDL_QUIT;
        SDL_PushEvent(&e);
    };
}

bool startScene(Engine& engine, const AppOptions& options) {
    std::string scene = options.scene.empty() ? engine.sceneNameAt(0) : options.scene;
    if (scene.empty() || (!engine.loadSceneNow(scene) && engine.sceneName() != scene)) {
        Log::error("There is no scene to start.");
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    Log::info(std::string("Playing \"") + scene + "\" in a window (" + (driver ? driver : "?") +
              (SdlVideo::get().vsync() ? ", vsync)." : ", no vsync: 60 frames a second)."));
    return true;
}

void writeShot(const std::string& path) {
    Image shot = GraphicsDevice::get().readScreen();
    if (!shot.savePng(path)) Log::error("Could not write the screenshot " + path);
}

// Waits out the rest of a frame: the whole of it without vsync, a little with it.
void pace(Uint64 frameStart, double ticksPerSecond) {
    double goal = SdlVideo::get().vsync() ? kShortestFrame : kFrameSeconds;
    double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / ticksPerSecond;
    if (spent < goal) SDL_Delay(static_cast<Uint32>((goal - spent) * 1000));
}

}  // namespace

int DesktopRunner::run(const AppOptions& options) {
    if (!SdlVideo::get().hasDisplay()) {
        Log::info("There is no display: running headless.");
        return HeadlessRunner::run(options);
    }
    if (!SdlVideo::get().openWindow("Nightlight", kWindowWidth, kWindowHeight)) {
        Log::warning("No window could be opened: running headless instead.");
        return HeadlessRunner::run(options);
    }
    Engine engine;
    engine.system<AudioSystem>()->setSlicedSynthesis(true);  // no hitch when music starts
    DesktopInput input(*engine.system<Input>());
    installDevice(input);
    if (!startScene(engine, options)) return 1;
    auto* renderer = engine.system<RenderSystem>();
    const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    bool quit = false;
    for (int frame = 1; pollEvents(input, quit); ++frame) {
        Uint64 now = SDL_GetPerformanceCounter();
        auto dt = static_cast<float>(std::clamp(static_cast<double>(now - last) / ticks, 0.0, 0.1));
        last = now;
        input.frame(dt);
        engine.runFrame(dt);
        bool lastFrame = options.frames >= 0 && frame >= options.frames;
        if (!renderer->sceneUnstarted() || lastFrame) {
            renderer->renderFrame();
            if (lastFrame && !options.screenshot.empty()) writeShot(options.screenshot);
            SdlVideo::get().swap();
        }
        if (lastFrame || engine.system<Device>()->quitRequested()) break;
        pace(now, ticks);
    }
    Device::backend() = {};
    Log::info("Closed after " + std::to_string(engine.frameCount()) + " frames.");
    return 0;
}

}  // namespace nl
