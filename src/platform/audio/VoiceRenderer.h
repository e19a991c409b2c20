#pragma once
#include <cstdint>
#include <vector>

#include "platform/audio/SynthVoice.h"

namespace nl {

// Adds voices into a mix buffer, note by note. In a looping mix whatever runs past the end wraps
// round to the start.
class VoiceRenderer {
public:
    VoiceRenderer(std::vector<float>& mix, int sampleRate, bool loop)
        : mix_(mix), rate_(sampleRate), loop_(loop) {}

    // The seed makes a voice's noise the same on every run.
    void add(const SynthVoice& voice, std::uint32_t seed);

private:
    template <SynthWave W>
    static float wave(float phase, float duty, std::uint32_t& rng);
    void note(const SynthVoice& v, const SynthNote& n);
    template <SynthWave W>
    void note(const SynthVoice& v, const SynthNote& n);

    std::vector<float>& mix_;
    int rate_;
    bool loop_;
    std::uint32_t rng_ = 1;
};

}  // namespace nl
