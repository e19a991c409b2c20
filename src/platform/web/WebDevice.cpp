/*
 * Fills the slots of the shared device backend with small functions that call the page's
 * JavaScript, so what the engine asks of the device reaches the browser once install() has run.
 */
#include "platform/web/WebDevice.h"

#include <algorithm>
#include <string>
#include <vector>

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
    Device::backend().languages = [] {
        char list[512] = {};
        nl_js_languages(list, sizeof list);
        std::vector<std::string> out;
        std::string all = list;
        // Splits at line breaks and skips empty lines: "en\nde" gives "en" (0 to 2), then "de" (3
        // to 5), and `at` becomes 6, past the size of 5.
        for (std::size_t at = 0; at <= all.size();) {
            std::size_t end = std::min(all.find('\n', at), all.size());
            if (end > at) out.push_back(all.substr(at, end - at));
            at = end + 1;
        }
        return out;
    };
}

void WebDevice::firstGesture() {
    nl_js_first_gesture();
}

}  // namespace nl
