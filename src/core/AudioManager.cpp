/*
 * Plays the sounds of a table by name, through one audio source made for each row when the kept
 * manager is created. Calls from game code and from content both end in PlayNamed and StopNamed,
 * which find the row and keep the record of loops up to date. That record is the list of carried
 * names and the flag for a loop of the scene's own; SceneUnloading reads both to decide which
 * loops stop. The content check walks the same table and reports sounds that could not be played.
 */
#include "core/AudioManager.h"

#include <algorithm>

#include "core/SaveGameData.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/ContentCheck.h"
#include "platform/core/Engine.h"
#include "platform/core/KeepFirst.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"

namespace nl {

NL_COMPONENT(AudioManager);

Ref<AudioManager> AudioManager::instance;

namespace {

// The initialiser runs during static initialisation and adds the rule as a side effect; the comma
// expression only supplies a value to store.
[[maybe_unused]] const bool registered = (ContentCheck::addRule(&AudioManager::checkContent), true);

bool inTable(const std::vector<Sound>& sounds, const std::string& name) {
    return std::any_of(sounds.begin(), sounds.end(),
                       [&](const Sound& s) { return s.name == name; });
}

// Sounds that the object's own animation plays through its sound player.
int checkEventSounds(const std::string& file, AudioManager& manager) {
    auto* animator = manager.object().getComponent<Animator>();
    auto* anim = manager.engine().system<AnimationSystem>();
    const AnimatorGraph* graph = animator && anim && !animator->graphName().empty()
                                     ? anim->library().get(animator->graphName())
                                     : nullptr;
    // Without an animator, an animation system or a named graph there are no events to check.
    if (!graph) return 0;
    int problems = 0;
    for (const AnimationClip& clip : graph->clips)
        for (const AnimationEvent& e : clip.events) {
            // Events whose argument is not a string, or whose operation is neither of these two,
            // are passed over.
            const auto* name = std::get_if<std::string>(&e.argument);
            if ((e.operation != "Play" && e.operation != "StopPlaying") || !name ||
                inTable(manager.sounds, *name))
                continue;
            Log::warning(file + ": " + manager.object().path() + ": " + graph->file + ", clip \"" +
                         clip.name + "\": an event names the sound \"" + *name +
                         "\", which is not in the table");
            ++problems;
        }
    return problems;
}

}  // namespace

void AudioManager::describe(Describe<AudioManager>& d) {
    NL_FIELD(d, sounds);
    // PlayNamed is overloaded, so the cast picks the version with one argument, which plays
    // without looping.
    d.op("Play", static_cast<void (AudioManager::*)(const std::string&)>(&AudioManager::PlayNamed))
        .op("StopPlaying", &AudioManager::StopNamed)
        .op("PlayButtonPressSound", &AudioManager::PlayButtonPressSound);
}

std::span<const char* const> AudioManager::soundNames() {
    return kGameSounds;
}

void AudioManager::onCreate() {
    // The first sound player keeps playing across scenes; a later one steps aside.
    if (!keepFirst(instance, *this)) return;
    engine().keepAcrossLoads(object());
    // The player's volume is set before anything of the run can play.
    if (auto saved = SaveGameData::LoadVolumeData())
        if (AudioSystem* audio = engine().system<AudioSystem>())
            audio->mixer().setFloat(AudioMixer::kVolume, saved->Volume);
    // Subscribed only by the kept manager, so onDestroy removes the token only when this object is
    // still the instance.
    unloadingToken_ = engine().sceneUnloading.add([this] { SceneUnloading(); }, this);
    for (Sound& s : sounds) {
        auto& source = object().addComponent<AudioSource>();
        s.source = &source;
        source.setClip(s.clip);
        source.setVolume(s.volume);
        source.setPitch(s.pitch);
    }
}

void AudioManager::onDestroy() {
    if (instance.get() == this) engine().sceneUnloading.remove(unloadingToken_);
}

void AudioManager::SceneUnloading() {
    for (Sound& s : sounds) {
        AudioSource* source = s.source.get();
        // Sounds that do not loop are left to finish, even across the change of scene.
        if (!source || !source->loop() || !source->isPlaying()) continue;
        // Carried music survives only a scene that started no loop. If the menu carries A and the
        // next scene loops B, leaving that scene stops both.
        if (!sceneLooped_ && Carried(s.name)) continue;
        source->stop();
        Uncarry(s.name);
    }
    // Cleared after the loop, which needs the old scene's value for all rows; the next scene
    // starts without a loop of its own.
    sceneLooped_ = false;
}

bool AudioManager::Carried(const std::string& name) const {
    return std::find(carried_.begin(), carried_.end(), name) != carried_.end();
}

void AudioManager::Uncarry(const std::string& name) {
    std::erase(carried_, name);
}

// With duplicate names the first row wins. Null means the name is not in the table.
Sound* AudioManager::find(const std::string& name) {
    for (Sound& s : sounds)
        if (s.name == name) return &s;
    return nullptr;
}

void AudioManager::Play(SoundName name) {
    PlayNamed(name.str(), false);
}

void AudioManager::Play(SoundName name, bool loop) {
    PlayNamed(name.str(), loop);
}

void AudioManager::StopPlaying(SoundName name) {
    StopNamed(name.str());
}

void AudioManager::PlayNamed(const std::string& name) {
    PlayNamed(name, false);
}

void AudioManager::PlayNamed(const std::string& name, bool loop) {
    Sound* s = find(name);
    if (!s) {
        Log::warning("Sound: " + name + " not found!");
        return;
    }
    if (!s->source) return;
    s->source->play();
    // Set at each play, so a sound that looped before becomes a single play when asked for without
    // a loop.
    s->source->setLoop(loop);
    // Playing by name ends any carried status, which is how a scene takes the music over as its
    // own loop.
    Uncarry(name);
    if (loop) sceneLooped_ = true;
}

// Not one of the scene's own loops, so it does not make the scene's leaving stop carried music.
void AudioManager::PlayAcrossScenes(SoundName name) {
    // PlayNamed sets the flag for any loop, so the earlier value is kept here and put back
    // afterwards.
    bool ownLoops = sceneLooped_;
    PlayNamed(name.str(), true);
    sceneLooped_ = ownLoops;
    // An unknown name is not recorded, as PlayNamed has only logged a warning for it.
    if (find(name.str())) carried_.push_back(name.str());
}

void AudioManager::StopNamed(const std::string& name) {
    Sound* s = find(name);
    if (!s) {
        Log::warning("Sound: " + name + " not found!");
        return;
    }
    if (s->source) s->source->stop();
    // The scene's loop flag stays as it was: a scene that started a loop and stopped it still
    // counts as having had its own.
    Uncarry(name);
}

void AudioManager::PlayButtonPressSound() {
    // Goes through the kept instance, so a button bound to another manager still sounds.
    if (instance) instance->Play("button", false);
}

// Returns the number of problems logged, including those counted by checkEventSounds.
int AudioManager::checkContent(const std::string& file, SceneObject& root) {
    auto* audio = root.engine().system<AudioSystem>();
    int problems = 0;
    for (AudioManager* m : root.getComponentsInChildren<AudioManager>(true)) {
        auto say = [&](const std::string& what) {
            Log::warning(file + ": " + m->object().path() + ": AudioManager: " + what);
            ++problems;
        };
        for (std::size_t i = 0; i < m->sounds.size(); ++i) {
            const Sound& s = m->sounds[i];
            std::string where = "sounds[" + std::to_string(i) + "] (\"" + s.name + "\")";
            // An empty clip name gets this one message; the lookup of the recipe is skipped, as it
            // is when there is no audio system.
            if (s.clip.empty())
                say(where + " has no clip");
            else if (audio && !audio->clips().hasRecipe(s.clip))
                say(where + ": " + ClipLibrary::kFile + " has no sound \"" + s.clip + "\"");
        }
        for (const char* name : soundNames())
            if (!m->find(name))
                say(std::string("the table has no sound \"") + name + "\", which the game plays");
        problems += checkEventSounds(file, *m);
    }
    return problems;
}

}  // namespace nl
