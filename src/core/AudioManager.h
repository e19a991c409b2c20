#pragma once
#include <span>
#include <string>
#include <vector>

#include "core/Sound.h"
#include "core/SoundName.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"
#include "platform/core/Event.h"

namespace nl {

// The game's one sound player. It lives for the whole run and plays the sounds of its table by
// name; game code reaches it through `instance`.
//
// A loop belongs to the scene that starts it: leaving that scene stops it, so no scene's music or
// noise can run on into the next. The one exception is music played across scenes (the start
// menu's), which plays on through scenes without loops of their own until one with its own is
// left, or a scene takes it over by playing it as its own loop.
class AudioManager : public Behaviour {
public:
    std::vector<Sound> sounds;
    static Ref<AudioManager> instance;

    static void describe(Describe<AudioManager>& d);

    void onCreate() override;
    void onDestroy() override;

    void Play(SoundName name);
    void Play(SoundName name, bool loop);
    void StopPlaying(SoundName name);
    // A loop that the next scenes inherit (see above).
    void PlayAcrossScenes(SoundName name);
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
    void SceneUnloading();
    bool Carried(const std::string& name) const;
    void Uncarry(const std::string& name);

    std::vector<std::string> carried_;  // the loops played across scenes, still playing on
    bool sceneLooped_ = false;          // the scene being played started a loop of its own
    Event<>::Token unloadingToken_ = 0;
};

}  // namespace nl
