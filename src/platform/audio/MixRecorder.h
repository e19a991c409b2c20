#pragma once
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/Limiter.h"

namespace nl {

// Mixes the voices itself, as the sound device does, into a recording: what a player would hear,
// for the tools that measure the game's loudness and for tests. Each voice is scaled by its
// volume, the sum by the master gain (the volume setting), and the limiter comes last. Time moves
// only when told (`advance`), so a headless run records at its own pace.
class MixRecorder : public AudioBackend {
public:
    // A mono voice is heard in the middle of a stereo output, 3 dB down in each channel: the
    // browser's audio pans so (equal power), and it is how the game is played on a phone. OpenAL
    // Soft on a desktop plays it a little quieter still. The recording is one of those channels.
    static constexpr float kCentrePan = 0.70710678f;
    // Without the limiter the recording is the plain sum, as a device without one would clip it.
    enum class Output { Limited, Unlimited };

    explicit MixRecorder(int sampleRate, Output output = Output::Limited);

    const char* name() const override { return "the mix recorder"; }
    Voice createVoice() override;
    void destroyVoice(Voice voice) override;
    void play(Voice voice, const AudioClip& clip, const VoiceSettings& settings) override;
    void stop(Voice voice) override;
    void configure(Voice voice, const VoiceSettings& settings) override;
    bool isPlaying(Voice voice) const override;
    void setMasterGain(float gain) override { masterGain_ = gain; }
    void advance(float realSeconds) override;

    int sampleRate() const { return rate_; }
    // The samples mixed since the last call (full scale is 1).
    std::vector<float> take();
    // How many samples the limiter has turned down by more than a tenth of a decibel.
    long limitedSamples() const { return limitedSamples_; }

private:
    struct Playing {
        const AudioClip* clip = nullptr;
        VoiceSettings settings;
        double position = 0;  // in the clip's samples
        bool playing = false;
    };
    float next();
    float sampleOf(Playing& v);

    int rate_;
    bool limited_;
    Limiter limiter_;
    std::unordered_map<Voice, Playing> voices_;
    Voice next_ = 1;
    float masterGain_ = 1;
    double seconds_ = 0;
    long mixed_ = 0;
    long limitedSamples_ = 0;
    std::vector<float> out_;
};

}  // namespace nl
