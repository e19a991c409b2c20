#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/audio/AudioBackend.h"

namespace nl {

// Plays voices through the default OpenAL device: one OpenAL source per voice, one buffer per
// clip, uploaded on the clip's first play. The sounds are flat (no position), as the game is.
class OpenAlBackend : public AudioBackend {
public:
    // Null when no device opens.
    static std::unique_ptr<OpenAlBackend> open();
    ~OpenAlBackend() override;
    OpenAlBackend(const OpenAlBackend&) = delete;
    OpenAlBackend& operator=(const OpenAlBackend&) = delete;

    const char* name() const override { return name_.c_str(); }
    Voice createVoice() override;
    void destroyVoice(Voice voice) override;
    void play(Voice voice, const AudioClip& clip, const VoiceSettings& settings) override;
    void stop(Voice voice) override;
    void configure(Voice voice, const VoiceSettings& settings) override;
    bool isPlaying(Voice voice) const override;
    void setMasterGain(float gain) override;

private:
    OpenAlBackend(void* device, void* context);
    unsigned bufferFor(const AudioClip& clip);
    unsigned sourceOf(Voice voice) const;
    bool failed(const char* what);

    void* device_;
    void* context_;
    std::string name_;
    std::unordered_map<const AudioClip*, unsigned> buffers_;
    std::unordered_map<Voice, unsigned> sources_;
    Voice next_ = 1;
    bool reported_ = false;
};

}  // namespace nl
