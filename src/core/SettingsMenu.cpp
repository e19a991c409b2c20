/*
 * Connects a volume slider to the audio mixer, which holds the level. The menu keeps no copy of
 * it, so showing, setting and saving each look the mixer up again and do nothing when there is
 * none.
 */
#include "core/SettingsMenu.h"

#include "core/SaveGameData.h"
#include "core/VolumeSlider.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"

namespace nl {

NL_COMPONENT(SettingsMenu);

void SettingsMenu::describe(Describe<SettingsMenu>& d) {
    d.op("SetVolume", &SettingsMenu::SetVolume).op("SaveVolume", &SettingsMenu::SaveVolume);
}

AudioMixer* SettingsMenu::audioMixer() const {
    AudioSystem* audio = engine().system<AudioSystem>();
    return audio ? &audio->mixer() : nullptr;
}

void SettingsMenu::onEnable() {
    ShowVolume();
}

void SettingsMenu::onFirstFrame() {
    ShowVolume();
}

void SettingsMenu::ShowVolume() {
    AudioMixer* mixer = audioMixer();
    float volume = 0;
    if (!mixer || !mixer->getFloat(AudioMixer::kVolume, volume)) return;
    // Set without notifying, as this level came from the mixer and the slider's listeners need not
    // hear of it.
    if (VolumeSlider* slider = object().getComponentInChildren<VolumeSlider>())
        slider->SetValueWithoutNotify(volume);
}

void SettingsMenu::SetVolume(float volume) {
    if (AudioMixer* mixer = audioMixer()) mixer->setFloat(AudioMixer::kVolume, volume);
}

void SettingsMenu::SaveVolume() {
    // Saves what the mixer reports, so the slider need not be there or up to date.
    if (AudioMixer* mixer = audioMixer()) SaveGameData::SaveVolumeData({mixer->volumeDecibels()});
}

}  // namespace nl
