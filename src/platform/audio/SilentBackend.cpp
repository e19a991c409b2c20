/*
 * Keeps the state of voices without making any sound. play() starts a voice's clock, advance()
 * moves it on and ends clips that have run out, and isPlaying(), voice() and playingClips() report
 * where that has led. Voices live in a map by id, while a second list holds the order of their
 * creation. A call with an unknown id does nothing.
 */
#include "platform/audio/SilentBackend.h"

#include <algorithm>
#include <cmath>

namespace nl {

AudioBackend::Voice SilentBackend::createVoice() {
    Voice v = next_++;
    voices_[v] = {};
    order_.push_back(v);
    return v;
}

void SilentBackend::destroyVoice(Voice voice) {
    voices_.erase(voice);
    std::erase(order_, voice);
}

void SilentBackend::play(Voice voice, const AudioClip& clip, const VoiceSettings& settings) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    VoiceState& s = it->second;
    s.clip = clip.name;
    s.settings = settings;
    s.playing = true;
    s.position = 0;
    s.length = clip.seconds();
    if (record_ == Record::Requests)
        requests_.push_back(
            {Kind::Play, clip.name, settings.volume, settings.pitch, settings.loop});
}

void SilentBackend::stop(Voice voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    // The clip name and settings stay in the state, so that the request recorded below can still
    // tell what was stopped.
    VoiceState& s = it->second;
    s.playing = false;
    s.position = 0;
    if (record_ == Record::Requests)
        requests_.push_back(
            {Kind::Stop, s.clip, s.settings.volume, s.settings.pitch, s.settings.loop});
}

void SilentBackend::configure(Voice voice, const VoiceSettings& settings) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.settings = settings;
}

bool SilentBackend::isPlaying(Voice voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && it->second.playing;
}

void SilentBackend::advance(float realSeconds) {
    for (auto& [id, s] : voices_) {
        if (!s.playing) continue;
        // A negative pitch counts as zero, so it cannot turn the clock back; at pitch 2, half a
        // second moves the position on by one.
        s.position += realSeconds * std::max(0.0f, s.settings.pitch);
        if (s.position < s.length) continue;
        // Wrapping keeps the overshoot: a 2-second loop that reaches 2.5 carries on at 0.5. A clip
        // of length 0 ends here even if it loops, as fmod by zero gives no number.
        if (s.settings.loop && s.length > 0)
            s.position = std::fmod(s.position, s.length);
        else
            s.playing = false;
    }
}

const SilentBackend::VoiceState* SilentBackend::voice(Voice voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}

std::vector<std::string> SilentBackend::playingClips() const {
    std::vector<std::string> out;
    // Goes by order_ because an unordered_map promises no order of its own.
    for (Voice v : order_)
        if (auto* s = voice(v); s && s->playing) out.push_back(s->clip);
    return out;
}

}  // namespace nl
