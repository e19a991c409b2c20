/*
 * Owns the audio backend, the mixer and the clips, and starts queued sources once their clips are
 * made. The backend is opened on first use, with a silent one in place of a missing device, and
 * can be replaced through install. Sources queue through waitForClip; frame makes clips in small
 * portions and then notifies the sources whose clips are done.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/audio/OpenAlBackend.h"
#include "platform/audio/SilentBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace nl {

namespace {
// Once the device has failed to open, later engines of the same run (tests) do not try again:
// each attempt costs time and fills the terminal with the sound library's complaints.
bool& deviceMissing() {
    static bool missing = false;
    return missing;
}
}  // namespace

AudioSystem::DeviceOpener& AudioSystem::deviceOpener() {
    static DeviceOpener opener = []() -> std::unique_ptr<AudioBackend> {
        return OpenAlBackend::open();
    };
    return opener;
}

AudioSystem::AudioSystem() {
    mixer_.onGainChanged([this](float gain) {
        if (backend_) backend_->setMasterGain(gain);
    });
}

AudioSystem::~AudioSystem() {
    if (plays_ > 0 && backend_)
        Log::info("Audio: " + std::to_string(plays_) + (plays_ == 1 ? " sound" : " sounds") +
                  " played through " + backend_->name() + ".");
}

// The new backend needs the current gain now, as the mixer only reports changes. Raising
// generation_ tells sources that their voice numbers belong to an earlier backend.
void AudioSystem::install(std::unique_ptr<AudioBackend> backend) {
    backend_ = std::move(backend);
    backend_->setMasterGain(mixer_.gain());
    ++generation_;
}

AudioBackend& AudioSystem::backend() {
    if (!backend_) {
        bool triedBefore = deviceMissing();
        auto device = triedBefore ? nullptr : deviceOpener()();
        deviceMissing() = !device;
        if (device) {
            Log::info(std::string("Audio: playing through ") + device->name() + ".");
            install(std::move(device));
        } else {
            if (!triedBefore) Log::info("no audio device: playing silently");
            install(std::make_unique<SilentBackend>(SilentBackend::Record::Nothing));
        }
    }
    return *backend_;
}

SilentBackend& AudioSystem::useSilentBackend() {
    auto recorder = std::make_unique<SilentBackend>();
    // The reference is taken before the move and stays valid until another backend is installed,
    // since only the ownership changes hands.
    SilentBackend& r = *recorder;
    install(std::move(recorder));
    return r;
}

SilentBackend* AudioSystem::recorder() {
    return dynamic_cast<SilentBackend*>(backend_.get());
}

void AudioSystem::startVoice(AudioBackend::Voice voice, const AudioClip& clip,
                             const VoiceSettings& settings) {
    backend().play(voice, clip, settings);
    ++plays_;
}

// A source may be queued twice; its waiting_ flag makes the second notice harmless. Holding a Ref
// lets the list notice a source that has gone.
void AudioSystem::waitForClip(AudioSource& source) {
    waiting_.emplace_back(&source);
}

void AudioSystem::frame(float) {
    // Sound runs on real time: a frozen game still finishes the sounds it started.
    if (backend_) backend_->advance(engine().time().realFrameTime());
    if (sceneFrames_ < kSettled) ++sceneFrames_;
    if (sceneFrames_ == 1) return;  // the scene's first picture is drawn before anything is made
    // Clips still awaited from the scene's start are made in full on the second frame, outside the
    // time budget that work gets below.
    if (sceneFrames_ == 2) makeWaitingClips();
    if (!clips_.busy() && waiting_.empty()) return;
    clips_.work(kSynthesisBudgetMs);
    startReadySources();
}

void AudioSystem::makeWaitingClips() {
    for (Ref<AudioSource>& ref : waiting_)
        if (AudioSource* source = ref.get()) clips_.get(source->clip());
}

void AudioSystem::startReadySources() {
    std::erase_if(waiting_, [this](Ref<AudioSource>& ref) {
        AudioSource* source = ref.get();
        if (!source) return true;
        // Failed clips leave the list too; otherwise their sources would count as playing for
        // ever. clipReady must not queue a source again, because the list is being erased from
        // during the call.
        if (!clips_.ready(source->clip()) && !clips_.failed(source->clip())) return false;
        source->clipReady();
        return true;
    });
}

}  // namespace nl
