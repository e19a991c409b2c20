// The desktop opens the sound device with stderr muted: without a sound card the sound library
// prints a screenful of ALSA and OpenAL complaints, where the engine's log says it in one line.
#include "platform/audio/AudioSystem.h"
#include "platform/audio/OpenAlBackend.h"
#include "platform/desktop/QuietStderr.h"

namespace nl {

namespace {
[[maybe_unused]] const bool kInstalled = [] {
    AudioSystem::deviceOpener() = []() -> std::unique_ptr<AudioBackend> {
        QuietStderr quiet;
        return OpenAlBackend::open();
    };
    return true;
}();
}  // namespace

}  // namespace nl
