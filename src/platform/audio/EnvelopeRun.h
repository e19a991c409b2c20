#pragma once
#include <algorithm>
#include <cmath>

#include "platform/audio/SynthVoice.h"

namespace nl {

// Plays an envelope over one note, sample by sample. The decay falls exponentially towards the
// sustain level, which sounds like a plucked or struck note rather than a ramp.
class EnvelopeRun {
public:
    EnvelopeRun(const SynthEnvelope& e, float duration, float sampleRate)
        : e_(e), duration_(duration), attack_(e.attack), release_(e.release) {
        if (attack_ + release_ > duration && attack_ + release_ > 0) {
            float k = duration / (attack_ + release_);
            attack_ *= k;
            release_ *= k;
        }
        step_ = e.decay > 0 ? std::exp(-5.0f / (e.decay * sampleRate)) : 0.0f;
    }

    float next(float t) {
        float level = 1.0f;
        if (t < attack_) {
            level = t / attack_;
        } else {
            level = e_.sustain + (1.0f - e_.sustain) * fall_;
            fall_ *= step_;
        }
        if (release_ > 0 && t > duration_ - release_)
            level *= std::max(0.0f, (duration_ - t) / release_);
        return level;
    }

private:
    SynthEnvelope e_;
    float duration_, attack_, release_;
    float step_ = 0, fall_ = 1;
};

}  // namespace nl
