#include "platform/web/WebDevice.h"

#include "platform/core/Log.h"
#include "platform/input/Device.h"
#include "platform/web/WebJs.h"

namespace nl {

namespace {
constexpr int kVibrateMs = 120;
}

void WebDevice::install() {
    Device::backend().vibrate = [] { nl_js_vibrate(kVibrateMs); };
    Device::backend().keepScreenAwake = [](bool on) { nl_js_keep_awake(on ? 1 : 0); };
    Device::backend().quit = [] { Log::info("Quitting is left to the browser: the page stays."); };
    Device::backend().canQuit = false;
}

void WebDevice::firstGesture() {
    nl_js_first_gesture();
}

}  // namespace nl
