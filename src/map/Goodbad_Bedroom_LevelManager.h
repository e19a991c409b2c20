#pragma once
#include "map/BedroomLevelManager.h"

namespace nl {

// The good-and-bad house's bedroom. Its scene object is named for the game manager's routing.
class Goodbad_Bedroom_LevelManager : public BedroomLevelManager {
public:
    static void describe(Describe<Goodbad_Bedroom_LevelManager>& d) {
        d.inherit<BedroomLevelManager>();
    }

    const char* HouseName() const override { return "House1_GoodBad"; }
    SoundName BackgroundLoop() const override { return "gbbedbg"; }
};

}  // namespace nl
