#pragma once
#include <cstdint>
#include <string>

#include "platform/audio/AudioBackend.h"
#include "platform/core/Component.h"

namespace nl {

class AudioSystem;

// Plays one clip at a time on its object. Authored fields: "clip" (a sound of content/sounds.json),
// "volume" (0..1), "pitch" (playback rate), "loop". A disabled or inactive source is silent:
// disabling stops it.
class AudioSource : public Component {
public:
    static void describe(Describe<AudioSource>& d);

    void onCreate() override;
    void onDisable() override;
    void onDestroy() override;

    // Starts the clip from its beginning (restarting it if it is playing). A clip that takes
    // longer than a frame to make, asked for after its scene's first frame, is made between
    // frames and starts when it is ready; it counts as playing meanwhile.
    void play();
    void stop();
    bool isPlaying() const;
    // For the audio system: the clip this source waits for is ready.
    void clipReady();

    const std::string& clip() const { return clip_; }
    void setClip(std::string clip);
    float volume() const { return volume_; }
    void setVolume(float volume);
    float pitch() const { return pitch_; }
    void setPitch(float pitch);
    bool loop() const { return loop_; }
    void setLoop(bool loop);

private:
    AudioSystem* system() const;
    AudioBackend::Voice voice(AudioSystem& audio);
    VoiceSettings settings() const { return {volume_, pitch_, loop_}; }
    void applySettings();
    void start(AudioSystem& audio, const AudioClip& clip);

    std::string clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool waiting_ = false;  // for its clip to be made
    AudioBackend::Voice voice_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace nl
