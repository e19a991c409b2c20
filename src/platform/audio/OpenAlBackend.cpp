/*
 * Maps voice handles to OpenAL sources and clip addresses to OpenAL buffers. Playing looks up the
 * source, finds or uploads the buffer, attaches it, applies the settings and starts it; OpenAL
 * then runs the sound by itself. The public calls that reach OpenAL make this backend's context
 * current first, and the private helpers rely on that. A source or buffer number of 0 means there
 * is none.
 */
#include "platform/audio/OpenAlBackend.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>

#include "platform/core/Log.h"

namespace nl {

namespace {
ALCdevice* asDevice(void* p) {
    return static_cast<ALCdevice*>(p);
}
ALCcontext* asContext(void* p) {
    return static_cast<ALCcontext*>(p);
}

// From ALC_SOFT_output_limiter (AL/alext.h, which the browser build lacks).
#ifndef ALC_OUTPUT_LIMITER_SOFT
#define ALC_OUTPUT_LIMITER_SOFT 0x199A
#endif

// OpenAL mixes the sources itself, on its own thread, so the last stage of the mix is its own
// limiter: however many sounds play at once the output does not clip, and the volume setting (the
// listener's gain) comes before it. OpenAL Soft leaves it off for floating-point output unless
// asked; a library without it gets no attributes rather than a context that fails to open.
const ALCint* contextAttributes(ALCdevice* device) {
    // Pairs of key and value, ended by 0; static because the caller receives a pointer to it.
    static const ALCint limited[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    return alcIsExtensionPresent(device, "ALC_SOFT_output_limiter") ? limited : nullptr;
}
}  // namespace

std::unique_ptr<OpenAlBackend> OpenAlBackend::open() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, contextAttributes(device));
    // A context can be made and still not become current, so it is destroyed before its device is
    // closed.
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    return std::unique_ptr<OpenAlBackend>(new OpenAlBackend(device, context));
}

OpenAlBackend::OpenAlBackend(void* device, void* context) : device_(device), context_(context) {
    const ALCchar* label = alcGetString(asDevice(device_), ALC_DEVICE_SPECIFIER);
    name_ = std::string("OpenAL (") + (label ? label : "default device") + ")";
}

// Sources go before buffers, as OpenAL refuses to delete a buffer still attached to a source. The
// context is released before it is destroyed, and the device closes last because it cannot close
// while it has contexts.
OpenAlBackend::~OpenAlBackend() {
    alcMakeContextCurrent(asContext(context_));
    for (auto& [voice, source] : sources_) {
        alSourceStop(source);
        alDeleteSources(1, &source);
    }
    for (auto& [clip, buffer] : buffers_)
        alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(asContext(context_));
    alcCloseDevice(asDevice(device_));
}

// Reading the error also clears it. Only the first is logged, but each one still returns true.
bool OpenAlBackend::failed(const char* what) {
    ALenum e = alGetError();
    if (e == AL_NO_ERROR) return false;
    if (!reported_) {
        reported_ = true;
        const ALchar* text = alGetString(e);
        Log::warning(std::string("OpenAL could not ") + what + ": " + (text ? text : "error") +
                     " (later OpenAL errors are not reported)");
    }
    return true;
}

AudioBackend::Voice OpenAlBackend::createVoice() {
    alcMakeContextCurrent(asContext(context_));
    // Drops any error left by an earlier call, so that the check below judges only the new source.
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    // Handles count from 1, so 0 matches no source and later calls with it do nothing.
    if (failed("make a source")) return 0;
    // Placed at the listener itself, the source is neither panned nor weakened by distance.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0, 0, 0);
    Voice v = next_++;
    sources_[v] = source;
    return v;
}

void OpenAlBackend::destroyVoice(Voice voice) {
    auto it = sources_.find(voice);
    if (it == sources_.end()) return;
    alcMakeContextCurrent(asContext(context_));
    alSourceStop(it->second);
    alDeleteSources(1, &it->second);
    sources_.erase(it);
}

unsigned OpenAlBackend::sourceOf(Voice voice) const {
    auto it = sources_.find(voice);
    return it == sources_.end() ? 0 : it->second;
}

unsigned OpenAlBackend::bufferFor(const AudioClip& clip) {
    // The key is the clip's address: a clip must stay where it is, with its samples unchanged,
    // while this backend lives.
    if (auto it = buffers_.find(&clip); it != buffers_.end()) return it->second;
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (failed("make a buffer")) return 0;
    alBufferData(buffer, AL_FORMAT_MONO16, clip.samples.data(),
                 static_cast<ALsizei>(clip.samples.size() * sizeof(std::int16_t)), clip.sampleRate);
    // A failed buffer is not remembered, so the next play tries the upload again.
    if (failed("fill a buffer")) {
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    buffers_[&clip] = buffer;
    return buffer;
}

void OpenAlBackend::play(Voice voice, const AudioClip& clip, const VoiceSettings& settings) {
    ALuint source = sourceOf(voice);
    if (!source || clip.samples.empty()) return;
    alcMakeContextCurrent(asContext(context_));
    ALuint buffer = bufferFor(clip);
    if (!buffer) return;
    // OpenAL does not let a playing source change its buffer, so it is stopped first. The settings
    // go in before the start, so the first sound heard already has its volume and pitch.
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    configure(voice, settings);
    alSourceRewind(source);
    alSourcePlay(source);
    failed("play a sound");
}

void OpenAlBackend::stop(Voice voice) {
    if (ALuint source = sourceOf(voice)) {
        alcMakeContextCurrent(asContext(context_));
        alSourceStop(source);
    }
}

void OpenAlBackend::configure(Voice voice, const VoiceSettings& settings) {
    ALuint source = sourceOf(voice);
    if (!source) return;
    alcMakeContextCurrent(asContext(context_));
    alSourcef(source, AL_GAIN, std::clamp(settings.volume, 0.0f, 1.0f));
    // OpenAL takes no pitch of 0 or below; the smallest rate it accepts stands in for a stall.
    alSourcef(source, AL_PITCH, std::clamp(settings.pitch, 0.01f, 3.0f));
    alSourcei(source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
}

// A clip that runs out without looping reads as stopped here, with no call to stop needed.
bool OpenAlBackend::isPlaying(Voice voice) const {
    ALuint source = sourceOf(voice);
    if (!source) return false;
    alcMakeContextCurrent(asContext(context_));
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

// The listener's gain scales all sources together, so voices need no update; OpenAL rejects a
// negative gain, hence the floor.
void OpenAlBackend::setMasterGain(float gain) {
    alcMakeContextCurrent(asContext(context_));
    alListenerf(AL_GAIN, std::max(0.0f, gain));
}

}  // namespace nl
