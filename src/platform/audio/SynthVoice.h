#pragma once
#include <vector>

namespace nl {

enum class SynthWave { Sine, Square, Triangle, Saw, Noise };

// The shape of each note of a voice: attack and release in seconds, a decay towards the sustain
// level.
struct SynthEnvelope {
    float attack = 0.005f, decay = 0.0f, sustain = 1.0f, release = 0.02f;
};

struct SynthNote {
    float start, duration, freq;
};

// One voice of a recipe, read and checked: its notes with times from the voice's start.
struct SynthVoice {
    SynthWave wave = SynthWave::Sine;
    float start = 0, duration = 0, volume = 1;
    float slideTo = 0;  // 0: no slide
    SynthEnvelope env;
    float vibrato = 0, vibratoRate = 5, tremolo = 0, tremoloRate = 4, duty = 0.5f, lowpass = 0;
    std::vector<SynthNote> notes;
};

}  // namespace nl
