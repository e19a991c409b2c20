#pragma once
#include <string>

namespace nl {

// The command line of the game's executable.
struct AppOptions {
    bool help = false;
    bool headless = false;
    bool checkContent = false;
    std::string scene;  // empty: the first scene of the build order
    int frames = -1;    // headless: how many frames to run (default 600)
    float frameSeconds = 1.0f / 60.0f;
    std::string inputFile;        // headless: a scripted input timeline
    std::string screenshot;       // write a PNG of the last frame
    std::string dataDir;          // the persistent data folder (default: the user's data directory)
    std::string platformDataDir;  // the platform's per-user folder, filled in by main
    std::string contentDir;       // default: the content folder of the build

    static bool parse(int argc, char** argv, AppOptions& out, std::string& error);
    static std::string usage();
};

}  // namespace nl
