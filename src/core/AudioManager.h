#pragma once
#include <span>
#include <string>
#include <vector>

#include "core/Sound.h"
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

    void Play(const std::string& name);
    void Play(const std::string& name, bool loop);
    void StopPlaying(const std::string& name);
    void PlayButtonPressSound();

    // Every name that game code plays or stops; the table must have each of them.
    static std::span<const char* const> soundNames();
    // The content check's rule for sound tables and the animation events that name sounds.
    static int checkContent(const std::string& file, GameObject& root);

private:
    Sound* find(const std::string& name);
};

}  // namespace nl
