/*
 * Runs the game in a window from start-up to exit status, or passes the options to the headless
 * runner when there is no display or window. Set-up goes in order: replay session, engine, input,
 * device callbacks, scene. Each turn of the loop then polls events, updates the tilt, consults the
 * session, runs the engine, draws and waits out the frame. It ends on a signal, a closed window, a
 * quit request, the frame limit or the session's word, after which the session is finished and the
 * exit status chosen.
 */
#include "platform/desktop/DesktopRunner.h"

#include "platform/audio/AudioSystem.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "platform/app/AppOptions.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/app/ReplaySession.h"
#include "platform/app/StopSignals.h"
#include "platform/core/DeveloperMode.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/desktop/DesktopInput.h"
#include "platform/desktop/SdlVideo.h"
#include "platform/input/Device.h"
#include "platform/input/Input.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/ui/Translations.h"

namespace nl {

namespace {

constexpr int kWindowWidth = 1440, kWindowHeight = 720;  // the phone's proportions, about 2:1
constexpr double kFrameSeconds = 1.0 / 60.0;             // the pace when there is no vsync
constexpr double kShortestFrame = 1.0 / 240.0;           // a vsync that does not wait must not spin

// During a replay the device is not read: the recording is the input.
bool pollEvents(DesktopInput& input, bool feed, bool& quit) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) quit = true;
        // Window keys and size changes are handled here, ahead of the feed test, so they work
        // during a replay too.
        if (e.type == SDL_KEYDOWN && e.key.keysym.scancode == SDL_SCANCODE_F11 && !e.key.repeat)
            SdlVideo::get().toggleFullscreen();
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            int pw, ph, lw, lh;
            SdlVideo::get().sizes(pw, ph, lw, lh);
            Screen::setSize(pw, ph);
        }
        if (feed) input.handle(e);
    }
    return !quit;
}

void installDevice(DesktopInput& input) {
    Device::backend().languages = Translations::desktopLanguages;
    Device::backend().vibrate = [&input] { input.rumble(); };
    Device::backend().keepScreenAwake = [](bool awake) {
        awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    };
    Device::backend().quit = [] {
        SDL_Event e{};
        // Posted as an event, so a quit from the game takes the same path through pollEvents as
        // closing the window.
        e.type = SDL_QUIT;
        SDL_PushEvent(&e);
    };
}

// A window's run draws different numbers each time, unless told a seed; a recording keeps it.
std::uint64_t clockSeed() {
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

bool startScene(Engine& engine, ReplaySession& session, const AppOptions& options) {
    // A recording's own scene comes first, then the one named in the options, then the engine's
    // first.
    std::string scene = session.replaying()     ? session.replayed().scene
                        : options.scene.empty() ? engine.sceneNameAt(0)
                                                : options.scene;
    if (session.replaying() && (session.replayed().width != Screen::width() ||
                                session.replayed().height != Screen::height()))
        Log::info("The recording was made on a screen of " +
                  std::to_string(session.replayed().width) + "x" +
                  std::to_string(session.replayed().height) +
                  " pixels; a replay matches it exactly only headless.");
    // Begun before the scene loads, so the session has its seed ahead of anything the scene does
    // on loading.
    session.begin(engine, clockSeed(), scene);
    // A false from loadSceneNow is a failure only if the engine is not in the scene of that name.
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
    if (!GraphicsDevice::get().saveScreen(path))
        Log::error("Could not write the screenshot " + path);
}

// Waits out the rest of a frame: the whole of it without vsync, a little with it.
void pace(Uint64 frameStart, double ticksPerSecond) {
    // Without vsync, a frame that took 5 ms of its 16.7 waits 11 ms, as the cast drops the
    // fraction. With vsync the goal is about 4.2 ms, which a swap that really waits has normally
    // used up.
    double goal = SdlVideo::get().vsync() ? kShortestFrame : kFrameSeconds;
    double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / ticksPerSecond;
    if (spent < goal) SDL_Delay(static_cast<Uint32>((goal - spent) * 1000));
}

// A window closed by a signal exits with the signal's status, a damaged replay with 1.
int closedCode(const Engine& engine, const ReplaySession& session) {
    std::string frames = std::to_string(engine.frameCount()) + " frames.";
    if (int signal = StopSignals::received()) {
        Log::info("Stopped by " + StopSignals::name(signal) + " after " + frames);
        return StopSignals::exitStatus(signal);
    }
    Log::info("Closed after " + frames);
    // damaged() is read here, so the session must be finished before this call.
    return session.damaged() ? 1 : 0;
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
    ReplaySession session;
    if (!session.open(options)) return 1;
    // Set before the engine is constructed, so the engine is built in the mode of the recording.
    if (session.replaying() && session.replayed().developer) DeveloperMode::set(true);
    Engine engine;
    engine.system<AudioSystem>()->setSlicedSynthesis(true);  // no hitch when music starts
    // Declared after the engine, so it is destroyed first; it holds a reference to the engine's
    // Input.
    DesktopInput input(*engine.system<Input>());
    installDevice(input);
    if (!startScene(engine, session, options)) return 1;
    auto* renderer = engine.system<RenderSystem>();
    const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
    // Read after the scene has loaded, so loading time does not count towards the first frame.
    Uint64 last = SDL_GetPerformanceCounter();
    bool quit = false;
    for (int frame = 1; !StopSignals::received() && pollEvents(input, !session.replaying(), quit);
         ++frame) {
        Uint64 now = SDL_GetPerformanceCounter();
        // A stall is cut to a tenth of a second: after a 2 s pause the game advances 0.1 s, not 2.
        auto dt = static_cast<float>(std::clamp(static_cast<double>(now - last) / ticks, 0.0, 0.1));
        last = now;
        // The tilt is in place before beforeFrame, so the session meets this frame's input
        // complete.
        if (!session.replaying()) input.frame(dt);
        if (!session.beforeFrame(engine, dt)) break;
        engine.runFrame(dt);
        // A negative limit means none. Frames count from 1 and the test follows the run, so a
        // limit of 0 still runs one.
        bool lastFrame = options.frames >= 0 && frame >= options.frames;
        // While the scene is unstarted nothing is drawn or swapped and the previous picture stays.
        // The last frame is drawn regardless, so that a screenshot can be taken.
        if (!renderer->sceneUnstarted() || lastFrame) {
            renderer->renderFrame();
            // Saved before the swap, after which the back buffer's contents are no longer defined.
            if (lastFrame && !options.screenshot.empty()) writeShot(options.screenshot);
            SdlVideo::get().swap();
        }
        if (lastFrame || engine.system<Device>()->quitRequested()) break;
        pace(now, ticks);
    }
    session.finish();
    // The vibrate callback refers to the local input, so the callbacks are dropped before it goes
    // out of scope.
    Device::backend() = {};
    return closedCode(engine, session);
}

}  // namespace nl
