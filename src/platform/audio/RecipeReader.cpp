/*
 * Reads the parts of a recipe into SynthVoice values with checks on the way. voice() is the entry:
 * it reads the wave and the numbers, then fills the notes from a sequence or from one single tone.
 * A bad value is reported through fail(), which marks the whole recipe as broken, yet a usable
 * value is still returned so that reading can go on and find further problems.
 */
#include "platform/audio/RecipeReader.h"

#include <algorithm>
#include <optional>
#include <sstream>

#include "platform/audio/ClipSynthesizer.h"

namespace nl {

void RecipeReader::fail(const std::string& where, const std::string& what) {
    ok_ = false;
    report_("sound \"" + clip_ + "\": " + where + ": " + what);
}

// A missing key gives the fallback silently and without a range check. A number out of range is
// reported and clamped: a volume of 1.5 with limits 0 and 1 gives 1.
float RecipeReader::number(const nlohmann::json& j, const char* key, float fallback, float lo,
                           float hi, const std::string& where) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (!it->is_number()) {
        fail(where + "." + key, "expected a number");
        return fallback;
    }
    float v = it->get<float>();
    if (v < lo || v > hi) {
        std::ostringstream range;
        range << "must be from " << lo << " to " << hi;
        fail(where + "." + key, range.str());
        return std::clamp(v, lo, hi);
    }
    return v;
}

SynthWave RecipeReader::wave(const nlohmann::json& j, const std::string& where) {
    static const std::pair<const char*, SynthWave> names[] = {{"sine", SynthWave::Sine},
                                                              {"square", SynthWave::Square},
                                                              {"triangle", SynthWave::Triangle},
                                                              {"saw", SynthWave::Saw},
                                                              {"noise", SynthWave::Noise}};
    std::string name = j.value("wave", std::string("sine"));
    for (auto& [n, w] : names)
        if (name == n) return w;
    fail(where + ".wave", "unknown wave \"" + name + "\"");
    return SynthWave::Sine;
}

// The note key wins when both keys are present. With neither, the tone is 440 Hz.
float RecipeReader::tone(const nlohmann::json& j, const char* freqKey, const char* noteKey,
                         const std::string& where) {
    if (auto n = j.find(noteKey); n != j.end()) {
        auto f =
            n->is_string() ? ClipSynthesizer::noteFrequency(n->get<std::string>()) : std::nullopt;
        if (!f) fail(where + "." + noteKey, "expected a note such as \"A4\"");
        return f.value_or(440.0f);
    }
    return number(j, freqKey, 440.0f, 1.0f, 20000.0f, where);
}

// Builds one round of the sequence in `once`, then repeats it until the voice's duration is
// filled. Times count from the start of the voice, not of the clip. The caller must have checked
// that "notes" exists.
std::vector<SynthNote> RecipeReader::sequence(const nlohmann::json& j, SynthWave w, float duration,
                                              const std::string& where) {
    std::vector<SynthNote> out;
    const auto& text = j["notes"];
    if (!text.is_string()) {
        fail(where + ".notes", "expected a string of notes");
        return out;
    }
    float step = number(j, "step", 0.25f, 0.01f, 10.0f, where);
    std::istringstream tokens(text.get<std::string>());
    std::vector<std::string> list;
    for (std::string t; tokens >> t;)
        list.push_back(t);
    if (list.empty()) fail(where + ".notes", "the sequence is empty");
    std::vector<SynthNote> once;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string& t = list[i];
        float at = static_cast<float>(i) * step;
        // With a step of 0.25, "C4 - . -" gives a C4 from 0 to 0.5: the first "-" extends it, and
        // the last one, at 0.75, finds it already over and does nothing. The small tolerance
        // absorbs rounding in the sums of steps.
        if (t == "-") {  // holds the note before it, if it is still sounding
            if (!once.empty() && once.back().start + once.back().duration >= at - 1e-4f)
                once.back().duration += step;
            continue;
        }
        if (t == ".") continue;
        // Noise has no pitch: any other token is a hit.
        auto f =
            w == SynthWave::Noise ? std::optional<float>(0.0f) : ClipSynthesizer::noteFrequency(t);
        // A bad token is skipped but still takes up its step, as start times come from the token's
        // index.
        if (!f) {
            fail(where + ".notes", "\"" + t + "\" is not a note");
            continue;
        }
        once.push_back({at, step, *f});
    }
    // Rests and holds count towards the period, so the rhythm survives the repeat. An empty list
    // gives 0, and the check below then keeps the loop from running forever.
    float period = static_cast<float>(list.size()) * step;
    // Four tokens of 0.25 s in a voice of 2.5 s start rounds at 0, 1 and 2; the last round keeps
    // only the notes at 2.0 and 2.25.
    for (float base = 0; period > 0 && base < duration - 1e-4f; base += period)
        for (const SynthNote& n : once) {
            // Notes are in order of start, so the rest of the round lies past the end too. A note
            // that begins in time but runs over is cut to the voice's end.
            if (base + n.start >= duration - 1e-4f) break;
            out.push_back(
                {base + n.start, std::min(n.duration, duration - base - n.start), n.freq});
        }
    return out;
}

SynthVoice RecipeReader::voice(const nlohmann::json& j, float length, const std::string& where) {
    SynthVoice v;
    if (!j.is_object()) {
        fail(where, "a voice must be a JSON object");
        return v;
    }
    v.wave = wave(j, where);
    // The start is read before the duration, whose fallback is the rest of the clip: a start of 1
    // in a clip of 3 s gives 2 s. A duration that is written out may run past the clip's end.
    v.start = number(j, "start", 0.0f, 0.0f, length, where);
    v.duration = number(j, "duration", length - v.start, 0.001f, kMaxSeconds, where);
    v.volume = number(j, "volume", 1.0f, 0.0f, 1.0f, where);
    v.env.attack = number(j, "attack", v.env.attack, 0.0f, 30.0f, where);
    v.env.decay = number(j, "decay", v.env.decay, 0.0f, 30.0f, where);
    v.env.sustain = number(j, "sustain", v.env.sustain, 0.0f, 1.0f, where);
    v.env.release = number(j, "release", v.env.release, 0.0f, 30.0f, where);
    v.vibrato = number(j, "vibrato", 0.0f, 0.0f, 12.0f, where);
    v.vibratoRate = number(j, "vibratoRate", v.vibratoRate, 0.0f, 100.0f, where);
    v.tremolo = number(j, "tremolo", 0.0f, 0.0f, 1.0f, where);
    v.tremoloRate = number(j, "tremoloRate", v.tremoloRate, 0.0f, 100.0f, where);
    v.duty = number(j, "duty", 0.5f, 0.05f, 0.95f, where);
    v.lowpass = number(j, "lowpass", 0.0f, 0.0f, 20000.0f, where);
    // A sequence takes the place of a single tone, so "freq" and "note" are not read beside it,
    // while a "slide" is reported as an error.
    if (j.contains("notes")) {
        if (j.contains("slide")) fail(where + ".slide", "a slide applies to single tones only");
        v.notes = sequence(j, v.wave, v.duration, where);
    } else {
        // A single tone is one note as long as the voice, so both forms reach the renderer as a
        // list of notes.
        v.notes.push_back({0.0f, v.duration, tone(j, "freq", "note", where)});
        if (j.contains("slide") || j.contains("slideNote"))
            v.slideTo = tone(j, "slide", "slideNote", where);
    }
    return v;
}

}  // namespace nl
