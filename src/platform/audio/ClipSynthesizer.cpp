#include "platform/audio/ClipSynthesizer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/audio/RecipeReader.h"
#include "platform/audio/VoiceRenderer.h"

namespace nl {

namespace {

std::uint32_t seedFor(const std::string& name, std::size_t voice) {
    std::uint32_t h = 2166136261u;
    for (char c : name)
        h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    h ^= static_cast<std::uint32_t>(voice) * 0x9e3779b9u;
    return h ? h : 1u;
}

void applyEcho(std::vector<float>& mix, int rate, bool loop, float delay, float feedback,
               float wet) {
    auto n = static_cast<long>(mix.size());
    long d = std::max(1L, std::lround(delay * static_cast<float>(rate)));
    std::vector<float> line(mix.size(), 0.0f);
    // A looping clip's echo runs round the loop: two passes let the tail of the end reach the
    // start.
    int passes = loop ? 2 : 1;
    for (int p = 0; p < passes; ++p)
        for (long i = 0; i < n; ++i) {
            long from = i - d;
            float past = 0;
            if (from >= 0)
                past = line[static_cast<std::size_t>(from)];
            else if (loop)
                past = line[static_cast<std::size_t>(((from % n) + n) % n)];
            line[static_cast<std::size_t>(i)] = mix[static_cast<std::size_t>(i)] + feedback * past;
        }
    for (long i = 0; i < n; ++i) {
        long from = i - d;
        float past = from >= 0 ? line[static_cast<std::size_t>(from)]
                               : (loop ? line[static_cast<std::size_t>(((from % n) + n) % n)] : 0);
        mix[static_cast<std::size_t>(i)] += wet * past;
    }
}

void finish(std::vector<float>& mix, AudioClip& clip, float volume, int rate, bool loop) {
    float peak = 0;
    for (float s : mix)
        peak = std::max(peak, std::fabs(s));
    float gain = peak > 1e-6f ? volume / peak : 0.0f;
    // A clip that ends abruptly clicks: the last few milliseconds fade out.
    auto fade = static_cast<std::size_t>(rate / 250);
    clip.samples.resize(mix.size());
    for (std::size_t i = 0; i < mix.size(); ++i) {
        float s = mix[i] * gain;
        std::size_t left = mix.size() - i;
        if (!loop && left < fade) s *= static_cast<float>(left) / static_cast<float>(fade);
        clip.samples[i] =
            static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    }
}

}  // namespace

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
    if (i + 1 != note.size() || note[i] < '0' || note[i] > '8') return std::nullopt;
    int octave = note[i] - '0';
    int fromA4 = semitone - 9 + (octave - 4) * 12;
    return 440.0f * std::exp2(static_cast<float>(fromA4) / 12.0f);
}

std::optional<AudioClip> ClipSynthesizer::synthesize(const std::string& name,
                                                     const nlohmann::json& recipe, int sampleRate,
                                                     const Report& report) {
    RecipeReader read(name, report);
    if (!recipe.is_object()) {
        read.fail("(recipe)", "a recipe must be a JSON object");
        return std::nullopt;
    }
    if (!recipe.contains("length")) read.fail("length", "a recipe needs a length in seconds");
    float length =
        read.number(recipe, "length", 1.0f, 0.01f, RecipeReader::kMaxSeconds, "(recipe)");
    float volume = read.number(recipe, "volume", 0.8f, 0.0f, 1.0f, "(recipe)");
    bool loop = recipe.value("loop", false);
    auto voices = recipe.find("voices");
    if (voices == recipe.end() || !voices->is_array() || voices->empty()) {
        read.fail("voices", "a recipe needs a list of voices");
        return std::nullopt;
    }
    AudioClip clip;
    clip.name = name;
    clip.sampleRate = sampleRate;
    clip.loop = loop;
    std::vector<float> mix(
        static_cast<std::size_t>(std::lround(length * static_cast<float>(sampleRate))), 0.0f);
    VoiceRenderer render(mix, sampleRate, loop);
    for (std::size_t i = 0; i < voices->size(); ++i) {
        SynthVoice v = read.voice((*voices)[i], length, "voices[" + std::to_string(i) + "]");
        render.add(v, seedFor(name, i));
    }
    if (auto echo = recipe.find("echo"); echo != recipe.end()) {
        if (!echo->is_object()) {
            read.fail("echo", "expected { \"delay\", \"feedback\", \"mix\" }");
        } else {
            float delay = read.number(*echo, "delay", 0.25f, 0.01f, 5.0f, "echo");
            float feedback = read.number(*echo, "feedback", 0.3f, 0.0f, 0.9f, "echo");
            float wet = read.number(*echo, "mix", 0.3f, 0.0f, 1.0f, "echo");
            applyEcho(mix, sampleRate, loop, delay, feedback, wet);
        }
    }
    if (!read.ok()) return std::nullopt;
    finish(mix, clip, volume, sampleRate, loop);
    return clip;
}

}  // namespace nl
