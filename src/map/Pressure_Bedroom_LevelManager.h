#pragma once
#include "map/BedroomLevelManager.h"

namespace nl {

// The pressure house's bedroom. Its scene object is named for the game manager's routing.
class Pressure_Bedroom_LevelManager : public BedroomLevelManager {
public:
    static void describe(Describe<Pressure_Bedroom_LevelManager>& d) {
        d.inherit<BedroomLevelManager>();
    }

    const char* HouseName() const override { return "House2_Pressure"; }
    SoundName BackgroundLoop() const override { return "pressurebedbg"; }
};

}  // namespace nl
