/*
 * Plays a clip through a voice that is created on the first start and reused afterwards. play
 * either starts the clip at once or queues the source with the audio system, which calls clipReady
 * later. A voice number belongs to the backend that made it, so generation_ is compared with the
 * system's before an existing voice is touched. Setters store their value and pass it on to a
 * current voice.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"

namespace nl {

NL_COMPONENT(AudioSource);

void AudioSource::describe(Describe<AudioSource>& d) {
    d.field("clip", &AudioSource::clip_)
        .field("volume", &AudioSource::volume_)
        .field("pitch", &AudioSource::pitch_)
        .field("loop", &AudioSource::loop_);
    d.op("Play", &AudioSource::play).op("Stop", &AudioSource::stop);
}

AudioSystem* AudioSource::system() const {
    return engine().system<AudioSystem>();
}

void AudioSource::onCreate() {
    // A source of the scene is likely to play: its clip is made between the next frames, so that
    // the first play does not stall and the scene's load does not either.
    if (AudioSystem* audio = system(); audio && !clip_.empty()) audio->clips().request(clip_);
}

void AudioSource::onDisable() {
    stop();
}

void AudioSource::onDestroy() {
    AudioSystem* audio = system();
    if (audio && voice_ && generation_ == audio->backendGeneration())
        audio->backend().destroyVoice(voice_);
    voice_ = 0;
}

// Creates a voice if there is none or if the backend has been replaced. The old number is simply
// dropped, because it means nothing to the new backend.
AudioBackend::Voice AudioSource::voice(AudioSystem& audio) {
    AudioBackend& backend = audio.backend();
    if (!voice_ || generation_ != audio.backendGeneration()) {
        voice_ = backend.createVoice();
        generation_ = audio.backendGeneration();
    }
    return voice_;
}

void AudioSource::play() {
    if (!activeAndEnabled()) {
        Log::warning("The audio source of \"" + object().path() +
                     "\" is disabled or inactive and cannot play.");
        return;
    }
    AudioSystem* audio = system();
    if (!audio || clip_.empty()) return;
    ClipLibrary& clips = audio->clips();
    // A clip that is not quick is queued while synthesis is sliced or the scene is starting. stop
    // silences the old sound and clears waiting_, so the flag must be set after it.
    if ((audio->slicedSynthesis() || audio->sceneStarting()) && !clips.quick(clip_)) {
        stop();
        waiting_ = true;
        clips.request(clip_);
        audio->waitForClip(*this);
        return;
    }
    if (const AudioClip* data = clips.get(clip_)) start(*audio, *data);
}

void AudioSource::start(AudioSystem& audio, const AudioClip& clip) {
    if (AudioBackend::Voice v = voice(audio)) audio.startVoice(v, clip, settings());
}

void AudioSource::clipReady() {
    // A stop while the clip was being made has cleared the flag, and the late notice then starts
    // nothing. The same check absorbs a second notice when play was called twice.
    if (!waiting_) return;
    waiting_ = false;
    AudioSystem* audio = system();
    const AudioClip* data = audio ? audio->clips().ready(clip_) : nullptr;
    // The source may have been disabled since play, so this is checked again.
    if (data && activeAndEnabled()) start(*audio, *data);
}

void AudioSource::stop() {
    waiting_ = false;
    AudioSystem* audio = system();
    if (audio && voice_ && generation_ == audio->backendGeneration()) audio->backend().stop(voice_);
}

bool AudioSource::isPlaying() const {
    if (waiting_) return true;
    AudioSystem* audio = system();
    return audio && voice_ && generation_ == audio->backendGeneration() &&
           audio->backend().isPlaying(voice_);
}

void AudioSource::applySettings() {
    AudioSystem* audio = system();
    // Without a current voice nothing is lost: start hands over the settings in full.
    if (audio && voice_ && generation_ == audio->backendGeneration())
        audio->backend().configure(voice_, settings());
}

void AudioSource::setClip(std::string clip) {
    // Setting the same clip again leaves it playing; a different one stops the sound, or the wait
    // for it, and is not started here.
    if (clip == clip_) return;
    stop();
    clip_ = std::move(clip);
}

void AudioSource::setVolume(float volume) {
    // Volume is held to 0..1, so 1.5 becomes 1; pitch below is stored as given.
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    applySettings();
}

void AudioSource::setPitch(float pitch) {
    pitch_ = pitch;
    applySettings();
}

void AudioSource::setLoop(bool loop) {
    loop_ = loop;
    applySettings();
}

}  // namespace nl
