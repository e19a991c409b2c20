/*
 * Pairs jars with the house's levels by index, once, on the first frame: saved progress decides
 * which jars show, and the house's level list gives each its scene name. Progress that changes
 * later in the visit does not update them.
 */
#include "map/NightmareSelectUI.h"

#include "core/GameManager.h"
#include "map/NightmareSelectButton.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"

namespace nl {

NL_COMPONENT(NightmareSelectUI);

void NightmareSelectUI::describe(Describe<NightmareSelectUI>& d) {
    NL_FIELDS(d, nightmareButtons, vignetteName);
}

void NightmareSelectUI::onFirstFrame() {
    GameManager* gm = GameManager::ins.get();
    if (!gm) return;
    const VignetteData* progress = gm->VignetteWrapper.saved_Dictionary.find(vignetteName);
    const House* house = gm->GetHouse(vignetteName);
    // An unknown house offers no level: every jar stays hidden.
    if (!progress || !house)
        Log::warning("NightmareSelectUI: no house \"" + vignetteName + "\" to offer levels of.");
    int cleared = progress && house ? progress->miniLevel : 0;
    int levels = house ? static_cast<int>(house->levels.size()) : 0;
    for (std::size_t i = 0; i < nightmareButtons.size(); ++i) {
        NightmareSelectButton* button = nightmareButtons[i].get();
        if (!button) continue;
        int k = static_cast<int>(i);
        // With two levels won, jars 0, 1 and 2 show: the two won and the next. With none won, jar
        // 0 stays hidden too.
        button->object().setActive(cleared > 0 && k <= cleared);
        // levels is 0 without a house, so house is never null inside this branch.
        if (k < levels) button->NightmareSceneName = house->levels[i].levelSceneName;
    }
}

}  // namespace nl
