/*
 * Takes a run without a window from its options to an exit code. prepare sets state shared by the
 * whole process (developer mode, content and data folders), so it has to come before run. run
 * opens the recording first, because its header can decide the screen size and the scene, then
 * creates the engine, attaches the input, seeds the generator and loads the scene. runFrames does
 * the looping and finish writes the results; a failure before the loop gives exit code 1.
 */
#include "platform/app/HeadlessRunner.h"

#include <optional>

#include "platform/app/DataFolder.h"
#include "platform/app/FrameTimer.h"
#include "platform/app/HeadlessPlatform.h"
#include "platform/app/ReplaySession.h"
#include "platform/app/RunDump.h"
#include "platform/app/StopSignals.h"
#include "platform/core/DeveloperMode.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/input/Device.h"
#include "platform/render/Screen.h"
#include "platform/ui/Translations.h"

namespace nl {

bool HeadlessRunner::prepare(const AppOptions& options) {
    if (options.developer) DeveloperMode::set(true);
    if (!options.contentDir.empty()) Paths::setContentFolder(options.contentDir);
    // The content check saves nothing, so it makes no data folder.
    Paths::setDataFolder(options.checkContent ? std::string()
                                              : DataFolder::prepare(DataFolder::choose(
                                                    options.dataDir, options.platformDataDir)));
    return true;
}

int HeadlessRunner::run(const AppOptions& options, const std::function<void(Engine&)>& eachFrame) {
    ReplaySession session;
    if (!session.open(options)) return 1;
    const ReplayHeader& replayed = session.replayed();
    if (session.replaying()) {
        Screen::setSize(replayed.width, replayed.height);
        // This only switches developer mode on: a recording without the flag does not undo what
        // prepare set.
        if (replayed.developer) DeveloperMode::set(true);
    } else if (options.width > 0) {
        Screen::setSize(options.width, options.height);
    }
    // A headless run reads the language as a desktop does (LANG=de_DE.UTF-8 for a German picture).
    Device::backend().languages = Translations::desktopLanguages;
    // Clears the language hook on every return from run, the early ones included. It is declared
    // before the engine and so destroyed after it, which keeps the hook in place for the engine's
    // whole life.
    struct Forget {
        ~Forget() { Device::backend().languages = nullptr; }
    } forget;
    Engine engine;
    if (!HeadlessPlatform::setup(engine, options)) return 1;
    std::string scene = session.replaying()     ? replayed.scene
                        : options.scene.empty() ? engine.sceneNameAt(0)
                                                : options.scene;
    if (scene.empty()) {
        Log::error("There is no scene to start: the build order is empty.");
        return 1;
    }
    // The generator is seeded before the scene loads, so numbers drawn during the load repeat as
    // well.
    session.begin(engine, kHeadlessSeed, scene);
    // A false result alone does not end the run: it goes on if the engine is in the requested
    // scene all the same.
    if (!engine.loadSceneNow(scene) && engine.sceneName() != scene) return 1;
    int frames = runFrames(engine, session, options, scene, eachFrame);
    return finish(engine, session, options, frames);
}

int HeadlessRunner::runFrames(Engine& engine, ReplaySession& session, const AppOptions& options,
                              const std::string& scene,
                              const std::function<void(Engine&)>& eachFrame) {
    // A replay runs to its end unless told fewer frames.
    int frames = options.frames >= 0 ? options.frames : session.replaying() ? -1 : 600;
    Log::info((frames < 0 ? std::string("Running the recorded frames")
                          : "Running " + std::to_string(frames) + " frames") +
              " of \"" + scene + "\" headless.");
    int ran = 0;
    std::optional<FrameTimer> timer;
    // The timer needs a known total to find its first timed frame: of 600 frames with 100 timed,
    // those numbered 500 to 599 count. A replay without a frame limit is therefore not timed.
    if (options.timedFrames > 0 && frames >= 0) timer.emplace(options.timedFrames, frames);
    for (; (frames < 0 || ran < frames) && !StopSignals::received(); ++ran) {
        float dt = options.frameSeconds;
        // This may replace dt with the recorded frame time, so it has to precede the update. When
        // it ends the loop, the frame is not counted in ran.
        if (!session.beforeFrame(engine, dt)) break;
        if (timer)
            timer->run(engine, dt, ran);
        else
            engine.runFrame(dt);
        if (eachFrame) eachFrame(engine);
    }
    session.finish();
    if (timer) timer->report();
    return ran;
}

// A run stopped by a signal ends as one whose frames ran out, with the signal's exit status.
int HeadlessRunner::finish(Engine& engine, const ReplaySession& session, const AppOptions& options,
                           int frames) {
    if (!options.screenshot.empty()) {
        if (!HeadlessPlatform::writeScreenshot(engine, options)) {
            Log::error("Could not write the screenshot " + options.screenshot);
            return 1;
        }
    }
    if (!options.dump.empty() && !RunDump::write(engine, options.dump)) return 1;
    std::string what = std::to_string(frames) + " frames in scene \"" + engine.sceneName() + "\".";
    // A stop signal decides the exit code ahead of a damaged replay: SIGTERM, number 15, gives
    // 143.
    if (int signal = StopSignals::received()) {
        Log::info("Stopped by " + StopSignals::name(signal) + " after " + what);
        return StopSignals::exitStatus(signal);
    }
    Log::info("Finished " + what);
    return session.damaged() ? 1 : 0;
}

}  // namespace nl
