#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/audio/AudioClip.h"

namespace nl {

// Turns one recipe of content/sounds.json into a clip. A recipe is
//   { "length": seconds, "loop": bool, "volume": peak 0..1 (0.8),
//     "echo": { "delay": s, "feedback": 0..0.9, "mix": 0..1 },
//     "voices": [ {
//        "wave": "sine" | "square" | "triangle" | "saw" | "noise",
//        "freq": Hz | "note": "A4",  "slide": Hz reached at the voice's end,
//        "notes": "C4 E4 - . G4", "step": seconds per token ("-" holds, "." rests; the sequence
//                 repeats over the voice),
//        "start": s, "duration": s, "volume": 0..1,
//        "attack", "decay", "sustain" (level), "release": the envelope of each note,
//        "vibrato": semitones, "vibratoRate": Hz, "tremolo": 0..1, "tremoloRate": Hz,
//        "duty": square duty 0..1, "lowpass": Hz } ] }
// A looping recipe wraps whatever runs past its end (voices, echoes) to its start, so it repeats
// without a seam. The mix is scaled so that its peak is the recipe's volume.
class ClipSynthesizer {
public:
    using Report = std::function<void(const std::string&)>;

    static std::optional<AudioClip> synthesize(const std::string& name,
                                               const nlohmann::json& recipe, int sampleRate,
                                               const Report& report);
    // "A4" = 440 Hz, "C#3", "Bb2"; nullopt when the text is not a note.
    static std::optional<float> noteFrequency(const std::string& note);
};

}  // namespace nl
