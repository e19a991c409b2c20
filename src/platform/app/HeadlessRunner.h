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

    // The developer switch and the content and data folders of the options; before any run.
    static bool prepare(const AppOptions& options);
    // Loads the start scene and runs the frames; the exit code of the program.
    static int run(const AppOptions& options, const std::function<void(Engine&)>& eachFrame = {});
};

}  // namespace nl
