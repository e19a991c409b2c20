/*
 * Records each accepted request in the Device, then forwards it to the process-wide backend when a
 * function is installed there.
 */
#include "platform/input/Device.h"

#include "platform/core/Log.h"

namespace nl {

Device::Backend& Device::backend() {
    static Backend b;
    return b;
}

void Device::vibrate() {
    if (!vibrationOn_) return;
    // Counted only while vibration is on, with or without a backend.
    ++vibrations_;
    if (backend().vibrate) backend().vibrate();
}

void Device::setKeepScreenAwake(bool awake) {
    keepAwake_ = awake;
    if (backend().keepScreenAwake) backend().keepScreenAwake(awake);
}

void Device::quit() {
    quitRequested_ = true;
    if (backend().quit)
        backend().quit();
    else
        Log::info("The game asked to quit; there is no window to close.");
}

}  // namespace nl
