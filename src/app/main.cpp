// The game's executable: a window on a desktop, or with --headless a fixed-step run with no window,
// for tests, autoplay and pictures.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/app/AppOptions.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/app/StopSignals.h"
#include "platform/core/ContentCheck.h"
#include "platform/core/Log.h"
#include "platform/desktop/DesktopAudio.h"
#include "platform/desktop/DesktopPaths.h"
#include "platform/desktop/DesktopRunner.h"
#include "platform/desktop/SdlVideo.h"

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
    nl::Log::setShowDebug(options.debugLog);
    nl::StopSignals::install();
    // Nothing a run writes lands outside its data folder: not the drivers' files, nor the
    // per-user folder, which SDL makes in naming it (so it is named only when it is used).
    nl::SdlVideo::placeDriverCache(options.headless, options.dataDir);
    if (options.headless) nl::DesktopAudio::playToNoDevice();
    // A headless run that ends in a picture needs the graphics driver only at its end: the
    // driver starts meanwhile. The sound device opens first, since the loader lets only one
    // thread at a time load the libraries either of them needs.
    bool drawsAtEnd = options.headless && !options.screenshot.empty() && !options.checkContent;
    if (drawsAtEnd) {
        nl::DesktopAudio::openEarly();
        nl::SdlVideo::get().openHiddenInBackground();
    }
    if (options.dataDir.empty() && !options.checkContent)
        options.platformDataDir = nl::DesktopPaths::dataFolder();
    nl::HeadlessRunner::prepare(options);
    if (options.checkContent) return nl::ContentCheck::run() == 0 ? 0 : 1;
    // The window's runner itself falls back to a headless run where there is no display.
    int code =
        options.headless ? nl::HeadlessRunner::run(options) : nl::DesktopRunner::run(options);
    nl::SdlVideo::get().finishOpening();
    return code;
}
