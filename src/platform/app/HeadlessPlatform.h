#pragma once

namespace nl {

class Engine;
struct AppOptions;

// What a headless run gets from the platform: the scripted input of --input FILE, and the
// off-screen picture that --screenshot FILE writes after the last frame.
class HeadlessPlatform {
public:
    // False (with an error in the log) when the timeline cannot be used: the run must not start,
    // as it would not be the run asked for.
    static bool setup(Engine& engine, const AppOptions& options);
    static bool writeScreenshot(Engine& engine, const AppOptions& options);
};

}  // namespace nl
