#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/app/AppOptions.h"

namespace nl {

class Engine;
class ReplaySession;

// Runs the game without a window at a fixed frame duration, so that a run is repeatable.
class HeadlessRunner {
public:
    // Headless runs draw the same numbers every time unless told another seed.
    static constexpr std::uint64_t kHeadlessSeed = 1;

    // The developer switch and the content and data folders of the options; before any run.
    static bool prepare(const AppOptions& options);
    // Loads the start scene and runs the frames; the exit code of the program.
    static int run(const AppOptions& options, const std::function<void(Engine&)>& eachFrame = {});

private:
    // The frames of the run, until they run out, the replay ends or a signal asks to stop; how
    // many ran.
    static int runFrames(Engine& engine, ReplaySession& session, const AppOptions& options,
                         const std::string& scene, const std::function<void(Engine&)>& eachFrame);
    // The screenshot and the dump of the end; the exit code.
    static int finish(Engine& engine, const ReplaySession& session, const AppOptions& options,
                      int frames);
};

}  // namespace nl
