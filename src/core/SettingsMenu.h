#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

class AudioMixer;

// The sound setting of the main menu and of the pause panel: the volume slider sets the mixer's
// exposed "Volume" (decibels) while it moves, and the level is saved when the player lets go.
class SettingsMenu : public Behaviour {
public:
    static void describe(Describe<SettingsMenu>& d);

    // Both show the mixer's present level on a volume slider below this menu: at the first frame,
    // and again each time the menu shows, as the other menu may have changed it meanwhile.
    void onEnable() override;
    void onFirstFrame() override;

    void SetVolume(float volume);
    // Writes the mixer's present level to the volume file.
    void SaveVolume();

    void ShowVolume();
    // The engine's one mixer (it lives as long as the engine, so it is looked up, not kept).
    AudioMixer* audioMixer() const;
};

}  // namespace nl
