#include "platform/input/Device.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace nl {

NL_SYSTEM(Device, -99);

Device::Backend& Device::backend() {
    static Backend b;
    return b;
}

Device* Device::current() {
    Engine* e = Engine::current();
    return e ? e->system<Device>() : nullptr;
}

void Device::vibrate() {
    if (Device* d = current()) ++d->vibrations_;
    if (backend().vibrate) backend().vibrate();
}

void Device::setKeepScreenAwake(bool awake) {
    if (Device* d = current()) d->keepAwake_ = awake;
    if (backend().keepScreenAwake) backend().keepScreenAwake(awake);
}

void Device::quit() {
    if (Device* d = current()) d->quitRequested_ = true;
    if (backend().quit)
        backend().quit();
    else
        Log::info("The game asked to quit; there is no window to close.");
}

}  // namespace nl
