#pragma once
#include <span>
#include <string>
#include <vector>

#include "core/Sound.h"
#include "core/SoundName.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

// The game's one sound player. It lives for the whole run and plays the sounds of its table by
// name; game code reaches it through `instance`.
class AudioManager : public Behaviour {
public:
    std::vector<Sound> sounds;
    static Ref<AudioManager> instance;

    static void describe(Describe<AudioManager>& d);

    void onCreate() override;

    void Play(SoundName name);
    void Play(SoundName name, bool loop);
    void StopPlaying(SoundName name);
    void PlayButtonPressSound();
    // By a name read from content (a button, an animation event), which the content check checks.
    void PlayNamed(const std::string& name);
    void PlayNamed(const std::string& name, bool loop);
    void StopNamed(const std::string& name);

    // Every name that game code plays or stops (kGameSounds); the table must have each of them.
    static std::span<const char* const> soundNames();
    // The content check's rule for sound tables and the animation events that name sounds.
    static int checkContent(const std::string& file, SceneObject& root);

private:
    Sound* find(const std::string& name);
};

}  // namespace nl
