#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/Ref.h"

namespace nl {

class SilentBackend;

// The engine's sound: the clip library, the mixer and the backend the sources play through. The
// device is opened on first use; where none opens, the silent recorder stands in.
class AudioSystem : public EngineSystem {
public:
    // Opens the sound device, or gives null; OpenAL's default device unless a platform layer
    // puts in its own (the desktop keeps the sound library's complaints off the terminal).
    using DeviceOpener = std::function<std::unique_ptr<AudioBackend>()>;
    static DeviceOpener& deviceOpener();

    AudioSystem();
    ~AudioSystem() override;

    void frame(float dt) override;
    void sceneLoaded() override { sceneFrames_ = 0; }
    // True from a scene's load until the sound work of its second frame. The first picture must
    // not wait for music: music asked for by then is made right after it, at once, in the second
    // frame, and starts there from its beginning, a frame after the picture. That is counted in
    // frames, not on the clock, so that a headless run at a fixed frame time repeats exactly.
    bool sceneStarting() const { return sceneFrames_ < 2; }
    // Whether long clips are made in slices between frames (a window or a page, where a long
    // frame is felt) or at once when first played (headless runs at a fixed frame time, where a
    // run must repeat exactly: a slice's size depends on the clock).
    void setSlicedSynthesis(bool sliced) { sliced_ = sliced; }
    bool slicedSynthesis() const { return sliced_; }

    ClipLibrary& clips() { return clips_; }
    AudioMixer& mixer() { return mixer_; }
    AudioBackend& backend();
    // Puts the recorder in place of the device (tests; call it before anything plays).
    SilentBackend& useSilentBackend();
    // The recorder, when it is the backend in use.
    SilentBackend* recorder();
    // Changes whenever the backend is replaced, so that sources know their voices are gone.
    std::uint32_t backendGeneration() const { return generation_; }

    void startVoice(AudioBackend::Voice voice, const AudioClip& clip,
                    const VoiceSettings& settings);
    // The source starts once its clip is made (see ClipLibrary).
    void waitForClip(AudioSource& source);

    // Time given to making clips at the end of each frame.
    static constexpr double kSynthesisBudgetMs = 4;

private:
    void install(std::unique_ptr<AudioBackend> backend);
    void makeWaitingClips();
    void startReadySources();

    ClipLibrary clips_;
    AudioMixer mixer_;
    std::unique_ptr<AudioBackend> backend_;
    std::uint32_t generation_ = 0;
    int plays_ = 0;
    std::vector<Ref<AudioSource>> waiting_;
    static constexpr int kSettled = 3;  // frames of a scene counted: later ones are all alike
    int sceneFrames_ = kSettled;
    bool sliced_ = false;
};

}  // namespace nl
