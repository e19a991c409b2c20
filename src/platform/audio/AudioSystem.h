#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/core/EngineSystem.h"

namespace nl {

class SilentBackend;

// The engine's sound: the clip library, the mixer and the backend the sources play through. The
// device is opened on first use; where none opens, the silent recorder stands in.
class AudioSystem : public EngineSystem {
public:
    // Opens the sound device, or gives null; OpenAL's default device unless a platform layer
    // puts in its own (the desktop keeps the sound library's complaints off the terminal).
    using DeviceOpener = std::function<std::unique_ptr<AudioBackend>()>;
    static DeviceOpener& deviceOpener();

    AudioSystem();
    ~AudioSystem() override;

    void update(float dt) override;

    ClipLibrary& clips() { return clips_; }
    AudioMixer& mixer() { return mixer_; }
    AudioBackend& backend();
    // Puts the recorder in place of the device (tests; call it before anything plays).
    SilentBackend& useSilentBackend();
    // The recorder, when it is the backend in use.
    SilentBackend* recorder();
    // Changes whenever the backend is replaced, so that sources know their voices are gone.
    std::uint32_t backendGeneration() const { return generation_; }

    void startVoice(AudioBackend::Voice voice, const AudioClip& clip,
                    const VoiceSettings& settings);

private:
    void install(std::unique_ptr<AudioBackend> backend);

    ClipLibrary clips_;
    AudioMixer mixer_;
    std::unique_ptr<AudioBackend> backend_;
    std::uint32_t generation_ = 0;
    int plays_ = 0;
};

}  // namespace nl
