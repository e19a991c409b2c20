#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace nl {

// The command line of the game's executable.
struct AppOptions {
    bool help = false;
    bool headless = false;
    bool checkContent = false;
    bool developer = false;  // developer mode: the developer aids work
    bool debugLog = false;   // --log-level debug: the debug messages are written
    std::string scene;       // empty: the first scene of the build order
    int frames = -1;         // headless: how many frames to run (default 600)
    int timedFrames = 0;     // headless: draw every frame, and time the last this many
    float frameSeconds = 1.0f / 60.0f;
    std::string inputFile;   // headless: a scripted input timeline
    std::string screenshot;  // write a PNG of the last frame
    std::string dump;        // write what the run ended with, as JSON
    int width = 0;           // headless: the screen's size in pixels (0: 1280 x 720)
    int height = 0;
    std::string dataDir;          // the persistent data folder (default: the user's data directory)
    std::string platformDataDir;  // the platform's per-user folder, filled in by main
    std::string contentDir;       // default: the content folder of the build
    std::optional<std::uint64_t> seed;  // the random seed (default: fixed headless, else the clock)
    std::string record;                 // write the run's input, frame by frame, to this file
    std::string replay;                 // play a recording's input instead of the device's
    bool autoplay = false;              // the built-in pilot plays

    static bool parse(int argc, char** argv, AppOptions& out, std::string& error);
    static std::string usage();
};

}  // namespace nl
