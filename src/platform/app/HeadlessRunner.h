#pragma once
#include <cstdint>
#include <functional>

#include "platform/app/AppOptions.h"

namespace nl {

class Engine;

// Runs the game without a window at a fixed frame duration, so that a run is repeatable.
class HeadlessRunner {
public:
    // Headless runs draw the same numbers every time unless told another seed.
    static constexpr std::uint64_t kHeadlessSeed = 1;

    // Sets up folders, loads the start scene and runs the frames; the exit code of the program.
    static int runApp(const AppOptions& options);
    static int run(const AppOptions& options, const std::function<void(Engine&)>& eachFrame = {});
    static bool prepare(const AppOptions& options);
    // Hooks that other engine layers install: a desktop window, pictures, scripted input.
    static std::function<int(const AppOptions&)>& desktopRunner();
    static std::function<bool(Engine&, const AppOptions&)>& screenshotWriter();
    static std::function<void(Engine&, const AppOptions&)>& headlessSetup();
};

}  // namespace nl
