/*
 * Turns note names into frequencies and runs a ClipJob from start to end in one call, for callers
 * that can wait for the clip.
 */
#include "platform/audio/ClipSynthesizer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/audio/ClipJob.h"

namespace nl {

// Counts equal-tempered semitones from A4: "C#3" is 1 - 9 - 12 = -20, about 138.6 Hz.
std::optional<float> ClipSynthesizer::noteFrequency(const std::string& note) {
    static const int semis[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (note.size() < 2) return std::nullopt;
    char letter = note[0];
    if (letter < 'A' || letter > 'G') return std::nullopt;
    int semitone = semis[letter - 'A'];
    std::size_t i = 1;
    if (note[i] == '#') {
        ++semitone;
        ++i;
    } else if (note[i] == 'b') {
        --semitone;
        ++i;
    }
    // Exactly one octave digit must remain. The length is tested first, so "A#" is refused before
    // note[i] is looked at.
    if (i + 1 != note.size() || note[i] < '0' || note[i] > '8') return std::nullopt;
    int octave = note[i] - '0';
    int fromA4 = semitone - 9 + (octave - 4) * 12;
    return 440.0f * std::exp2(static_cast<float>(fromA4) / 12.0f);
}

std::optional<AudioClip> ClipSynthesizer::synthesize(const std::string& name,
                                                     const nlohmann::json& recipe, int sampleRate,
                                                     const Report& report) {
    ClipJob job(name, recipe, sampleRate, report);
    while (!job.step()) {
    }
    return job.take();
}

}  // namespace nl
