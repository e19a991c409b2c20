#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

class NightmareSelectButton;

// A bedroom's level select: once a house has a won level, a jar stands for each won level and for
// the next one, each leading to its level.
class NightmareSelectUI : public Behaviour {
public:
    std::vector<Ref<NightmareSelectButton>> nightmareButtons;
    std::string vignetteName;

    static void describe(Describe<NightmareSelectUI>& d);

    void onFirstFrame() override;
};

}  // namespace nl
