// The desktop opens the sound device with stderr muted: without a sound card the sound library
// prints a screenful of ALSA and OpenAL complaints, where the engine's log says it in one line.
#include "platform/desktop/DesktopAudio.h"

#include <cstdlib>
#include <memory>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/OpenAlBackend.h"
#include "platform/desktop/QuietStderr.h"

namespace nl {

namespace {
struct EarlyDevice {
    bool opened = false;
    std::unique_ptr<AudioBackend> device;
};

EarlyDevice& early() {
    static EarlyDevice e;
    return e;
}

std::unique_ptr<AudioBackend> openQuietly() {
    QuietStderr quiet;
    return OpenAlBackend::open();
}

[[maybe_unused]] const bool kInstalled = [] {
    AudioSystem::deviceOpener() = []() -> std::unique_ptr<AudioBackend> {
        EarlyDevice& e = early();
        if (!e.opened) return openQuietly();
        // Taken once: a later engine, or one after the device was lost, opens its own.
        e.opened = false;
        return std::move(e.device);
    };
    return true;
}();
}  // namespace

void DesktopAudio::playToNoDevice() {
    // OpenAL's own output that mixes and plays nowhere: the sources run as on a device.
    if (!std::getenv("ALSOFT_DRIVERS")) setenv("ALSOFT_DRIVERS", "null", 0);
}

void DesktopAudio::openEarly() {
    EarlyDevice& e = early();
    if (e.opened) return;
    e.device = openQuietly();
    e.opened = true;
}

}  // namespace nl
