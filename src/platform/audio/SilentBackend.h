#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace nl {

// Plays nothing: used where no sound device opens (CI) and by tests, which have it record every
// request. It keeps each voice's clock so that a clip that is not looping ends when it would have.
class SilentBackend : public AudioBackend {
public:
    // A game that plays on without a device for hours must not keep a record that only grows.
    enum class Record { Requests, Nothing };
    enum class Kind { Play, Stop };
    struct Request {
        Kind kind;
        std::string clip;
        float volume;
        float pitch;
        bool loop;
    };
    struct VoiceState {
        std::string clip;
        VoiceSettings settings;
        bool playing = false;
        double position = 0;  // seconds into the clip
        double length = 0;
    };

    explicit SilentBackend(Record record = Record::Requests) : record_(record) {}

    const char* name() const override { return "the silent recorder"; }
    Voice createVoice() override;
    void destroyVoice(Voice voice) override;
    void play(Voice voice, const AudioClip& clip, const VoiceSettings& settings) override;
    void stop(Voice voice) override;
    void configure(Voice voice, const VoiceSettings& settings) override;
    bool isPlaying(Voice voice) const override;
    void setMasterGain(float gain) override { masterGain_ = gain; }
    void advance(float realSeconds) override;

    const std::vector<Request>& requests() const { return requests_; }
    void clearRequests() { requests_.clear(); }
    const VoiceState* voice(Voice voice) const;
    const std::vector<Voice>& voices() const { return order_; }
    // The voices playing now, by clip name.
    std::vector<std::string> playingClips() const;
    float masterGain() const { return masterGain_; }

private:
    std::unordered_map<Voice, VoiceState> voices_;
    std::vector<Voice> order_;
    std::vector<Request> requests_;
    Record record_;
    Voice next_ = 1;
    float masterGain_ = 1;
};

}  // namespace nl
