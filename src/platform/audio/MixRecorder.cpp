/*
 * Turns elapsed time into recorded samples. The time given to advance becomes a count of samples
 * due; for each one the playing voices are read, summed and scaled, then limited if asked, and the
 * result waits until take collects it. A voice keeps only a pointer to its clip, so the clip must
 * outlive the playing.
 */
#include "platform/audio/MixRecorder.h"

#include <algorithm>
#include <cmath>

namespace nl {

MixRecorder::MixRecorder(int sampleRate, Output output)
    : rate_(std::max(1, sampleRate)), limited_(output == Output::Limited), limiter_(rate_) {}

AudioBackend::Voice MixRecorder::createVoice() {
    Voice v = next_++;
    voices_[v] = {};
    return v;
}

void MixRecorder::destroyVoice(Voice voice) {
    voices_.erase(voice);
}

void MixRecorder::play(Voice voice, const AudioClip& clip, const VoiceSettings& settings) {
    auto it = voices_.find(voice);
    // Refusing an empty clip here lets sampleOf index the samples unchecked.
    if (it == voices_.end() || clip.samples.empty()) return;
    it->second = {&clip, settings, 0.0, true};
}

void MixRecorder::stop(Voice voice) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.playing = false;
}

void MixRecorder::configure(Voice voice, const VoiceSettings& settings) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.settings = settings;
}

bool MixRecorder::isPlaying(Voice voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && it->second.playing;
}

// The device's way with a voice: volume held to 0..1, pitch to the rates OpenAL takes, the clip
// read between its samples by straight lines.
float MixRecorder::sampleOf(Playing& v) {
    const auto& samples = v.clip->samples;
    auto size = static_cast<double>(samples.size());
    auto at = static_cast<std::size_t>(v.position);
    double frac = v.position - static_cast<double>(at);
    std::size_t after = at + 1 < samples.size() ? at + 1 : (v.settings.loop ? 0 : at);
    float s = static_cast<float>((1.0 - frac) * samples[at] + frac * samples[after]) / 32768.0f;
    // A 22050 Hz clip at pitch 1 in a 44100 Hz recording moves 0.5 samples per step.
    double step = std::clamp(v.settings.pitch, 0.01f, 3.0f) * v.clip->sampleRate / rate_;
    v.position += step;
    if (v.position >= size) {
        // The remainder is kept, so a loop does not drift: 10.3 in a clip of 10 goes on from 0.3.
        if (v.settings.loop)
            v.position = std::fmod(v.position, size);
        else
            v.playing = false;
    }
    return s * std::clamp(v.settings.volume, 0.0f, 1.0f);
}

float MixRecorder::next() {
    float sum = 0;
    for (auto& [id, v] : voices_)
        if (v.playing) sum += sampleOf(v);
    sum *= kCentrePan * std::max(0.0f, masterGain_);
    if (!limited_) return sum;
    float out = limiter_.process(sum);
    if (limiter_.gain() < 0.9886f) ++limitedSamples_;
    return out;
}

void MixRecorder::advance(float realSeconds) {
    seconds_ += std::max(0.0f, realSeconds);
    // Counting from the running total carries fractions over: at 22050 Hz, two frames of 1/60 s
    // give 367 samples, then 368.
    auto due = static_cast<long>(std::floor(seconds_ * rate_));
    for (; mixed_ < due; ++mixed_)
        out_.push_back(next());
}

std::vector<float> MixRecorder::take() {
    std::vector<float> out;
    out.swap(out_);
    return out;
}

}  // namespace nl
