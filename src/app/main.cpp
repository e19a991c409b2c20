// The game's executable: a window on a desktop, or with --headless a fixed-step run with no window,
// for tests, autoplay and pictures.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/app/AppOptions.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/core/Log.h"
#include "platform/desktop/DesktopPaths.h"

int main(int argc, char** argv) {
    nl::AppOptions options;
    std::string error;
    if (!nl::AppOptions::parse(argc, argv, options, error)) {
        std::fprintf(stderr, "%s\n\n%s", error.c_str(), nl::AppOptions::usage().c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(nl::AppOptions::usage().c_str(), stdout);
        return 0;
    }
    options.platformDataDir = nl::DesktopPaths::dataFolder();
    return nl::HeadlessRunner::runApp(options);
}
