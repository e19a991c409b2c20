/*
 * Makes one clip from its JSON recipe as a small state machine, where a call to step() does one
 * slice and picks the next stage. read() checks the recipe and sizes the mix, then one voice per
 * call is rendered into it, echo() adds the delayed signal, and finish() scales the result to
 * 16-bit samples. The slices share mix_, so their order matters: the echo needs the voices
 * complete, and the scaling needs the final peak. Problems are collected by the reader without
 * stopping the later slices, and finish() then withholds the clip.
 */
#include "platform/audio/ClipJob.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace nl {

namespace {

// The seed depends on the clip's name and the voice's index and on nothing else, so making a clip
// again passes the same seeds to the renderer. A hash of 0 is replaced by 1, so the result is
// never 0.
std::uint32_t seedFor(const std::string& name, std::size_t voice) {
    std::uint32_t h = 2166136261u;
    for (char c : name)
        h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    h ^= static_cast<std::uint32_t>(voice) * 0x9e3779b9u;
    return h ? h : 1u;
}

// A feedback delay: `line` holds the dry signal plus its own earlier output, and the mix then gets
// `wet` times the delayed line. With feedback 0.5 and wet 0.5, a single sample of 1 comes back as
// 0.5 after one delay and 0.25 after two, while the dry sound keeps its level.
void applyEcho(std::vector<float>& mix, int rate, bool loop, float delay, float feedback,
               float wet) {
    auto n = static_cast<long>(mix.size());
    // A delay of at least one sample means that line[i] never reads itself. For example, 0.25 s at
    // 22050 Hz is 5512.5, rounded to 5513 samples.
    long d = std::max(1L, std::lround(delay * static_cast<float>(rate)));
    std::vector<float> line(mix.size(), 0.0f);
    // A looping clip's echo runs round the loop: two passes let the tail of the end reach the
    // start.
    int passes = loop ? 2 : 1;
    for (int p = 0; p < passes; ++p)
        for (long i = 0; i < n; ++i) {
            // This is negative for the first d samples. A loop wraps it, and as C++ keeps the sign
            // in a remainder, n is added before the second one: with n = 100 and from = -250, -50
            // becomes 50. This also covers delays longer than the clip.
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

// Scales the mix so that its loudest sample equals `volume`: a peak of 2.0 with volume 0.8 gives a
// gain of 0.4.
void mixDown(std::vector<float>& mix, AudioClip& clip, float volume, int rate, bool loop) {
    float peak = 0;
    for (float s : mix)
        peak = std::max(peak, std::fabs(s));
    // A silent mix has no peak to divide by, so it stays silent with a gain of 0.
    float gain = peak > 1e-6f ? volume / peak : 0.0f;
    // A clip that ends abruptly clicks: the last few milliseconds fade out.
    auto fade = static_cast<std::size_t>(rate / 250);
    clip.samples.resize(mix.size());
    for (std::size_t i = 0; i < mix.size(); ++i) {
        float s = mix[i] * gain;
        std::size_t left = mix.size() - i;
        // At 22050 Hz the fade covers the last 88 samples, falling to 1/88 on the final one. A
        // loop is left alone, as a fade would be heard as a dip at each repeat.
        if (!loop && left < fade) s *= static_cast<float>(left) / static_cast<float>(fade);
        clip.samples[i] =
            static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    }
}

}  // namespace

ClipJob::ClipJob(std::string name, nlohmann::json recipe, int sampleRate, Report report)
    : name_(std::move(name)),
      recipe_(std::move(recipe)),
      rate_(sampleRate),
      report_(std::move(report)),
      reader_(name_, report_) {}

// An estimate made without checking the recipe: a missing length counts as one second, and one
// extra pass is added to the voices. Two seconds with three voices at 22050 Hz give 2 * 22050 * 4
// = 176400, just under ClipLibrary::kQuickWork.
double ClipJob::work(const nlohmann::json& recipe, int sampleRate) {
    if (!recipe.is_object()) return 0;
    auto length = recipe.find("length");
    auto voices = recipe.find("voices");
    double seconds = length != recipe.end() && length->is_number() ? length->get<double>() : 1.0;
    double count = voices != recipe.end() && voices->is_array() ? double(voices->size()) : 0.0;
    return std::max(seconds, 0.0) * sampleRate * (count + 1);
}

void ClipJob::read() {
    // Set first so that the early returns below end the job; only a recipe with voices to render
    // moves on to Stage::Voices.
    stage_ = Stage::Done;
    if (!recipe_.is_object()) {
        reader_.fail("(recipe)", "a recipe must be a JSON object");
        return;
    }
    // Reading goes on with the fallback of one second, so that the recipe's other problems are
    // reported in the same run.
    if (!recipe_.contains("length")) reader_.fail("length", "a recipe needs a length in seconds");
    length_ = reader_.number(recipe_, "length", 1.0f, 0.01f, RecipeReader::kMaxSeconds, "(recipe)");
    volume_ = reader_.number(recipe_, "volume", 0.8f, 0.0f, 1.0f, "(recipe)");
    loop_ = recipe_.value("loop", false);
    auto voices = recipe_.find("voices");
    if (voices == recipe_.end() || !voices->is_array() || voices->empty()) {
        reader_.fail("voices", "a recipe needs a list of voices");
        return;
    }
    mix_.assign(static_cast<std::size_t>(std::lround(length_ * static_cast<float>(rate_))), 0.0f);
    renderer_.emplace(mix_, rate_, loop_);
    stage_ = Stage::Voices;
}

void ClipJob::echo() {
    if (auto e = recipe_.find("echo"); e != recipe_.end()) {
        if (!e->is_object()) {
            reader_.fail("echo", "expected { \"delay\", \"feedback\", \"mix\" }");
        } else {
            float delay = reader_.number(*e, "delay", 0.25f, 0.01f, 5.0f, "echo");
            float feedback = reader_.number(*e, "feedback", 0.3f, 0.0f, 0.9f, "echo");
            float wet = reader_.number(*e, "mix", 0.3f, 0.0f, 1.0f, "echo");
            applyEcho(mix_, rate_, loop_, delay, feedback, wet);
        }
    }
    stage_ = Stage::Finish;
}

void ClipJob::finish() {
    stage_ = Stage::Done;
    if (!reader_.ok()) return;
    AudioClip clip;
    clip.name = name_;
    clip.sampleRate = rate_;
    clip.loop = loop_;
    mixDown(mix_, clip, volume_, rate_, loop_);
    clip_ = std::move(clip);
    mix_ = {};
}

// A recipe with three voices takes six calls: one to read, three for the voices, one for the echo
// and one to finish. The last of them already returns true, and further calls do nothing.
bool ClipJob::step() {
    switch (stage_) {
        case Stage::Read:
            read();
            break;
        case Stage::Voices: {
            const nlohmann::json& voices = recipe_["voices"];
            // read() let only a non-empty list through, so there is a voice at this index until
            // the stage changes below.
            std::size_t i = nextVoice_++;
            SynthVoice v = reader_.voice(voices[i], length_, "voices[" + std::to_string(i) + "]");
            renderer_->add(v, seedFor(name_, i));
            if (nextVoice_ == voices.size()) stage_ = Stage::Echo;
            break;
        }
        case Stage::Echo:
            echo();
            break;
        case Stage::Finish:
            finish();
            break;
        case Stage::Done:
            break;
    }
    return done();
}

}  // namespace nl
