#include "platform/audio/VoiceRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/EnvelopeRun.h"
#include "platform/audio/Wobble.h"

namespace nl {

namespace {
constexpr float kTwoPi = 6.28318530718f;

// sin(2 pi p) for p in [0, 1), to a few millionths: well under the last bit of a 16-bit sample,
// and several times quicker than the library's sine in a loop that runs once a sample.
float sineOfTurn(float p) {
    float q = p - 0.5f;  // sin(2 pi p) = -sin(2 pi q), q in [-0.5, 0.5)
    if (q > 0.25f) q = 0.5f - q;
    if (q < -0.25f) q = -0.5f - q;
    float x = kTwoPi * q, x2 = x * x;
    float s =
        x * (1.0f +
             x2 * (-1.0f / 6 + x2 * (1.0f / 120 + x2 * (-1.0f / 5040 +
                                                        x2 * (1.0f / 362880 - x2 / 39916800.0f)))));
    return -s;
}

// 2^x for |x| <= 1 (a vibrato of at most an octave), to about a millionth.
float exp2Small(float x) {
    float y = x * 0.69314718f;
    return 1.0f +
           y * (1.0f + y * (0.5f + y * (1.0f / 6 +
                                        y * (1.0f / 24 +
                                             y * (1.0f / 120 + y * (1.0f / 720 + y / 5040.0f))))));
}

}  // namespace

void VoiceRenderer::add(const SynthVoice& voice, std::uint32_t seed) {
    rng_ = seed ? seed : 1u;
    for (const SynthNote& n : voice.notes)
        note(voice, n);
}

template <SynthWave W>
float VoiceRenderer::wave(float phase, float duty, std::uint32_t& rng) {
    if constexpr (W == SynthWave::Sine) return sineOfTurn(phase);
    if constexpr (W == SynthWave::Square) return phase < duty ? 0.7f : -0.7f;
    if constexpr (W == SynthWave::Triangle) return 1.0f - 4.0f * std::fabs(phase - 0.5f);
    if constexpr (W == SynthWave::Saw) return 0.8f * (2.0f * phase - 1.0f);
    if constexpr (W == SynthWave::Noise) {
        rng ^= rng << 13;
        rng ^= rng >> 17;
        rng ^= rng << 5;
        return static_cast<float>(rng) / 2147483648.0f - 1.0f;
    }
    return 0.0f;
}

void VoiceRenderer::note(const SynthVoice& v, const SynthNote& n) {
    switch (v.wave) {
        case SynthWave::Sine:
            return note<SynthWave::Sine>(v, n);
        case SynthWave::Square:
            return note<SynthWave::Square>(v, n);
        case SynthWave::Triangle:
            return note<SynthWave::Triangle>(v, n);
        case SynthWave::Saw:
            return note<SynthWave::Saw>(v, n);
        case SynthWave::Noise:
            return note<SynthWave::Noise>(v, n);
    }
}

template <SynthWave W>
void VoiceRenderer::note(const SynthVoice& v, const SynthNote& n) {
    // Everything the loop reads is copied out first: the samples it writes are floats too, and
    // the compiler would otherwise read the voice again after every one.
    const float sr = static_cast<float>(rate_);
    const float perSample = 1.0f / sr;
    const long first = std::lround((v.start + n.start) * sr);
    const long count = std::lround(n.duration * sr);
    const long size = static_cast<long>(mix_.size());
    const float lpAlpha = v.lowpass > 0 ? 1.0f - std::exp(-kTwoPi * v.lowpass / sr) : 1.0f;
    const float volume = v.volume, duty = v.duty, depth = v.tremolo;
    const bool wobbles = v.vibrato > 0, trembles = v.tremolo > 0;
    const float vibratoOctaves = v.vibrato / 12.0f;
    // A slide is a fixed ratio of pitch per sample.
    const double slide =
        v.slideTo > 0 ? std::pow(double(v.slideTo) / n.freq, 1.0 / (double(n.duration) * sr)) : 1.0;
    double freq = n.freq;
    float phase = 0, smooth = 0;
    EnvelopeRun env(v.env, n.duration, sr);
    Wobble vibrato(v.vibratoRate, sr), tremolo(v.tremoloRate, sr);
    std::uint32_t rng = rng_;
    float* out = mix_.data();
    // A note that fills a whole loop runs on past the end, and that tail fades into its start:
    // the seam of a filtered or noisy sound then cannot click.
    const long fade = loop_ && count >= size ? std::min(count, static_cast<long>(rate_ / 20)) : 0;
    for (long k = 0; k < count + fade; ++k) {
        float f = static_cast<float>(freq);
        freq *= slide;
        if (wobbles) {
            f *= exp2Small(vibratoOctaves * vibrato.sine());
            vibrato.next();
        }
        float s = wave<W>(phase, duty, rng);
        phase += f * perSample;
        while (phase >= 1.0f)
            phase -= 1.0f;
        smooth += lpAlpha * (s - smooth);
        float gain = volume;
        if (trembles) {
            gain *= 1.0f - depth * (0.5f - 0.5f * tremolo.cosine());
            tremolo.next();
        }
        if (k < fade) gain *= static_cast<float>(k) / static_cast<float>(fade);
        if (k >= count)
            gain *= 1.0f - static_cast<float>(k - count) / static_cast<float>(fade);
        else
            gain *= env.next(static_cast<float>(k) * perSample);
        long at = first + k;
        if (at >= size || at < 0) {
            if (!loop_) continue;
            at = ((at % size) + size) % size;
        }
        out[at] += smooth * gain;
    }
    rng_ = rng;
}

}  // namespace nl
