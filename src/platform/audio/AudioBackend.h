#pragma once
#include <cstdint>

#include "platform/audio/AudioClip.h"

namespace nl {

// How one voice plays: source volume (0..1), pitch (playback rate) and looping.
struct VoiceSettings {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
};

// Where voices end up: the sound device, or a recorder where there is none. A voice is one
// playing channel (an audio source has one); clips stay alive for as long as the backend does.
class AudioBackend {
public:
    using Voice = std::uint32_t;  // 0 is never a voice

    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;

    virtual Voice createVoice() = 0;
    virtual void destroyVoice(Voice voice) = 0;
    // Starts the clip from its beginning, whatever the voice was doing.
    virtual void play(Voice voice, const AudioClip& clip, const VoiceSettings& settings) = 0;
    virtual void stop(Voice voice) = 0;
    // Applies changed settings to a voice, playing or not.
    virtual void configure(Voice voice, const VoiceSettings& settings) = 0;
    virtual bool isPlaying(Voice voice) const = 0;
    // The mixer's overall gain (linear).
    virtual void setMasterGain(float gain) = 0;
    // Real seconds since the last call; a backend with no device of its own keeps time here.
    virtual void advance(float /*realSeconds*/) {}
};

}  // namespace nl
