/*
 * Every physics step copies the cave manager's count into the counter text, and changes the
 * caption once the manager reports the cave cleared.
 */
#include "levels/goodbad/GoodBad_Lvl2_CanvasInGame.h"

#include <string>

#include "levels/goodbad/GoodBadLevelManager.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/UIText.h"

namespace nl {

NL_COMPONENT(GoodBad_Lvl2_CanvasInGame);

void GoodBad_Lvl2_CanvasInGame::describe(Describe<GoodBad_Lvl2_CanvasInGame>& d) {
    NL_FIELDS(d, EnemyNum, Hint, clearedHint);
    d.op("EnemiesRemainUpdate", &GoodBad_Lvl2_CanvasInGame::EnemiesRemainUpdate);
}

// Reads what the manager's last search found; more than three enemies read below zero.
void GoodBad_Lvl2_CanvasInGame::EnemiesRemainUpdate() {
    GoodBadLevelManager* manager = GoodBadLevelManager::instance.get();
    UIText* text = EnemyNum.get();
    // Before the first count an empty list would read as 3/3, so the text is left alone until
    // then.
    if (!manager || !text || !manager->HasCounted()) return;
    // The list holds the enemies still left: two left give 3 - 2, shown as 1/3.
    int cleared = 3 - static_cast<int>(manager->Nightmares.size());
    text->text = std::to_string(cleared) + "/3";
    if (UIText* hint = Hint.get(); hint && manager->ClearedEnemies) hint->text = clearedHint;
}

}  // namespace nl
