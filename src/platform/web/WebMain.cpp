// The game's page: main() sets the app up and hands the frames to the browser.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <memory>
#include <string>

#include "platform/core/Log.h"
#include "platform/web/WebApp.h"

namespace {

// The one object the browser's callbacks reach, as they carry no context of ours: the exported
// functions below are called from JavaScript, the main loop from requestAnimationFrame.
std::unique_ptr<nl::WebApp> gApp;

void logToConsole(nl::LogLevel level, const std::string& message) {
    int flags = level == nl::LogLevel::Error     ? EM_LOG_ERROR
                : level == nl::LogLevel::Warning ? EM_LOG_WARN
                                                 : EM_LOG_CONSOLE;
    emscripten_log(flags, "%s", message.c_str());
}

EM_BOOL onResize(int, const EmscriptenUiEvent*, void*) {
    if (gApp) gApp->resized();
    return EM_FALSE;
}

EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
    if (gApp) gApp->hiddenChanged(e->hidden);
    return EM_FALSE;
}

}  // namespace

extern "C" {
EMSCRIPTEN_KEEPALIVE void nl_web_storage_loaded() {
    if (gApp) gApp->storageLoaded();
}
EMSCRIPTEN_KEEPALIVE void nl_web_motion(double x, double y, double z) {
    if (gApp) gApp->motion({static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)});
}
EMSCRIPTEN_KEEPALIVE void nl_web_motion_refused() {
    if (gApp) gApp->motionRefused();
}
EMSCRIPTEN_KEEPALIVE const char* nl_web_debug_state() {
    static const char empty[] = "{}";
    return gApp ? gApp->debugState().c_str() : empty;
}
EMSCRIPTEN_KEEPALIVE const char* nl_web_recent_frames() {
    static const char none[] = "[]";
    return gApp ? gApp->recentFrames().c_str() : none;
}
EMSCRIPTEN_KEEPALIVE const char* nl_web_debug_component(const char* type, const char* op) {
    static const char none[] = "null";
    return gApp ? gApp->debugComponent(type ? type : "", op ? op : "").c_str() : none;
}
}

int main(int argc, char** argv) {
    nl::Log::addSink(logToConsole);
    // The page passes only "--scene NAME", from its address (a developer's shortcut, as on the
    // desktop); anything it cannot read is said and the game starts as usual.
    nl::AppOptions options;
    std::string error;
    if (!nl::AppOptions::parse(argc, argv, options, error)) {
        nl::Log::warning("The page's options are not understood: " + error);
        options = {};
    }
    gApp = std::make_unique<nl::WebApp>(options);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, onResize);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, onVisibility);
    emscripten_set_main_loop([] { gApp->frame(); }, 0, false);
    return 0;
}
