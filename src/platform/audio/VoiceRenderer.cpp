#include "platform/audio/VoiceRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/EnvelopeRun.h"

namespace nl {

namespace {
constexpr float kTwoPi = 6.28318530718f;
}

void VoiceRenderer::add(const SynthVoice& voice, std::uint32_t seed) {
    rng_ = seed ? seed : 1u;
    for (const SynthNote& n : voice.notes)
        note(voice, n);
}

float VoiceRenderer::oscillator(SynthWave w, float phase, float duty) {
    switch (w) {
        case SynthWave::Sine:
            return std::sin(kTwoPi * phase);
        case SynthWave::Square:
            return phase < duty ? 0.7f : -0.7f;
        case SynthWave::Triangle:
            return 1.0f - 4.0f * std::fabs(phase - 0.5f);
        case SynthWave::Saw:
            return 0.8f * (2.0f * phase - 1.0f);
        case SynthWave::Noise:
            rng_ ^= rng_ << 13;
            rng_ ^= rng_ >> 17;
            rng_ ^= rng_ << 5;
            return static_cast<float>(rng_) / 2147483648.0f - 1.0f;
    }
    return 0.0f;
}

void VoiceRenderer::addSample(long index, float value) {
    long n = static_cast<long>(mix_.size());
    if (index >= n || index < 0) {
        if (!loop_) return;
        index = ((index % n) + n) % n;
    }
    mix_[static_cast<std::size_t>(index)] += value;
}

void VoiceRenderer::note(const SynthVoice& v, const SynthNote& n) {
    float sr = static_cast<float>(rate_);
    float perSample = 1.0f / sr;
    long first = std::lround((v.start + n.start) * sr);
    long count = std::lround(n.duration * sr);
    float phase = 0, smooth = 0;
    float lpAlpha = v.lowpass > 0 ? 1.0f - std::exp(-kTwoPi * v.lowpass / sr) : 1.0f;
    EnvelopeRun env(v.env, n.duration, sr);
    // A note that fills a whole loop runs on past the end, and that tail fades into its start:
    // the seam of a filtered or noisy sound then cannot click.
    long fade = loop_ && count >= static_cast<long>(mix_.size())
                    ? std::min(count, static_cast<long>(rate_ / 20))
                    : 0;
    for (long k = 0; k < count + fade; ++k) {
        float t = static_cast<float>(k) * perSample;
        float f = n.freq;
        if (v.slideTo > 0) f *= std::pow(v.slideTo / n.freq, t / n.duration);
        if (v.vibrato > 0) f *= std::exp2(v.vibrato / 12.0f * std::sin(kTwoPi * v.vibratoRate * t));
        float s = oscillator(v.wave, phase, v.duty);
        phase += f * perSample;
        while (phase >= 1.0f)
            phase -= 1.0f;
        smooth += lpAlpha * (s - smooth);
        float trem = v.tremolo > 0
                         ? 1.0f - v.tremolo * (0.5f - 0.5f * std::cos(kTwoPi * v.tremoloRate * t))
                         : 1.0f;
        float blend = 1.0f;
        if (k < fade) blend = static_cast<float>(k) / static_cast<float>(fade);
        if (k >= count) blend = 1.0f - static_cast<float>(k - count) / static_cast<float>(fade);
        float level = k < count ? env.next(t) : 1.0f;
        addSample(first + k, smooth * level * trem * v.volume * blend);
    }
}

}  // namespace nl
