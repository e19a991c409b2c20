/*
 * Ends the candy jar chase either way: two operations, registered by name, pass the result on to
 * the level manager's Win or Lose.
 */
#include "levels/goodbad/Goodbad_lvl3_HandBehavior.h"

#include "core/AudioManager.h"
#include "levels/goodbad/GoodBad_CandyJarLevelManager.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Device.h"

namespace nl {

NL_COMPONENT(Goodbad_lvl3_HandBehavior);

void Goodbad_lvl3_HandBehavior::describe(Describe<Goodbad_lvl3_HandBehavior>& d) {
    d.op("LevelComplete", &Goodbad_lvl3_HandBehavior::LevelComplete)
        .op("LevelLose", &Goodbad_lvl3_HandBehavior::LevelLose);
}

void Goodbad_lvl3_HandBehavior::LevelComplete() {
    if (GoodBad_CandyJarLevelManager* manager = GoodBad_CandyJarLevelManager::Current())
        manager->Win();
}

// The sound call and the vibration come before the manager is looked up, so they happen even when
// Current() gives none.
void Goodbad_lvl3_HandBehavior::LevelLose() {
    if (AudioManager* audio = AudioManager::instance.get()) audio->Play("", false);
    engine().system<Device>()->vibrate();
    if (GoodBad_CandyJarLevelManager* manager = GoodBad_CandyJarLevelManager::Current())
        manager->Lose();
}

}  // namespace nl
