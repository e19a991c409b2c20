#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

class AudioMixer;

// The menu's sound setting: the volume slider sets the mixer's exposed "Volume" (decibels).
class SettingsMenu : public Behaviour {
public:
    static void describe(Describe<SettingsMenu>& d);

    // Shows the mixer's present level on a volume slider below this menu.
    void onFirstFrame() override;

    void SetVolume(float volume);

    // The engine's one mixer (it lives as long as the engine, so it is looked up, not kept).
    AudioMixer* audioMixer() const;
};

}  // namespace nl
