/*
 * Hides the panel on the first frame, then polls the game manager each frame and shows it once the
 * state reads WIN; the activeFlag test avoids switching on a panel that is already on.
 */
#include "levels/prototypes/PrototypeWinPanel.h"

#include "core/GameManager.h"
#include "platform/core/TypeRegistry.h"

namespace nl {

NL_COMPONENT(PrototypeWinPanel);

void PrototypeWinPanel::describe(Describe<PrototypeWinPanel>& d) {
    NL_FIELD(d, panel);
}

void PrototypeWinPanel::onFirstFrame() {
    if (panel) panel->setActive(false);
}

void PrototypeWinPanel::onFrame() {
    GameManager* gm = GameManager::ins.get();
    if (gm && gm->gameState == GameManager::GameState::WIN && panel && !panel->activeFlag())
        panel->setActive(true);
}

}  // namespace nl
