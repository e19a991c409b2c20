/*
 * Sets up the candy jar chase, keeps track of its checkpoints and ends it in a win or a loss.
 * Progress is an index into a list that each manager rebuilds from its own scene, so only the
 * number has to outlive a reload. The first frame fills the list and then uses the index to decide
 * between a fresh start and a respawn.
 */
#include "levels/goodbad/GoodBad_CandyJarLevelManager.h"

#include "camera/CameraPan.h"
#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "levels/goodbad/CandyJarHand.h"
#include "levels/goodbad/Goodbad_lvl3_Checkpoint.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Device.h"
#include "platform/render/Camera.h"

namespace nl {

NL_COMPONENT(GoodBad_CandyJarLevelManager);

int GoodBad_CandyJarLevelManager::checkpointIndex = -1;

void GoodBad_CandyJarLevelManager::describe(Describe<GoodBad_CandyJarLevelManager>& d) {
    d.inherit<LevelManager>();
    NL_FIELDS(d, checkpointParent, dreamwalker, dreamer, hand);
    d.op("ResetCheckpoints", &GoodBad_CandyJarLevelManager::ResetCheckpoints)
        .op("Win", &GoodBad_CandyJarLevelManager::Win)
        .op("Lose", &GoodBad_CandyJarLevelManager::Lose);
}

// Relies on onFirstFrame having registered this object with the game manager; before that, or when
// the registered object has no such component, the result is null.
GoodBad_CandyJarLevelManager* GoodBad_CandyJarLevelManager::Current() {
    GameManager* gm = GameManager::ins.get();
    SceneObject* o = gm ? gm->LevelManager.get() : nullptr;
    return o ? o->getComponent<GoodBad_CandyJarLevelManager>() : nullptr;
}

void GoodBad_CandyJarLevelManager::onCreate() {
    SetBaseInstance();
}

void GoodBad_CandyJarLevelManager::onFirstFrame() {
    if (AudioManager* audio = AudioManager::instance.get()) audio->Play("candybg", true);
    if (GameManager* gm = GameManager::ins.get()) gm->LevelManager = &object();
    // Has to come before the range check below, which compares the index with the size of this
    // list.
    FillCheckpoints();
    // An index that this scene's list does not reach (its checkpoints were changed) starts the
    // chase from the beginning rather than from nowhere.
    if (checkpointIndex < 0 || checkpointIndex >= static_cast<int>(checkpoints.size())) return;
    if (Goodbad_lvl3_Checkpoint* c = checkpoints[static_cast<std::size_t>(checkpointIndex)].get())
        Respawn(*c);
}

// Only the checkpoints directly under the parent count, in child order.
void GoodBad_CandyJarLevelManager::FillCheckpoints() {
    checkpoints.clear();
    SceneObject* parent = checkpointParent.get();
    if (!parent) return;
    // A child without the component takes no index: if the second of three children lacks it, the
    // third becomes checkpoint 1.
    for (Transform* child : parent->transform().children())
        if (auto* c = child->object().getComponent<Goodbad_lvl3_Checkpoint>())
            checkpoints.emplace_back(c);
}

// The "handchase" loop is not started again: the respawned chase runs to the level's music. The
// camera opens on the checkpoint rather than sweeping there from the level's start.
void GoodBad_CandyJarLevelManager::Respawn(const Goodbad_lvl3_Checkpoint& c) {
    if (SceneObject* walker = dreamwalker.get())
        walker->transform().setPosition(c.DreamwalkerSpawnPoint());
    if (SceneObject* girl = dreamer.get()) girl->transform().setPosition(c.DreamerSpawnPoint());
    if (CandyJarHand* h = hand.get()) {
        // Placed before it starts moving, so the slide begins at the checkpoint's x.
        h->SetPosition(c.HandSpawnX());
        h->StartMoving();
    }
    if (Camera* main = Camera::main())
        if (auto* director = main->object().getComponent<CameraPan>()) director->CutToTarget();
}

// The index only ever rises here: with 2 stored, touching checkpoint 1 again changes nothing. A
// checkpoint that is not in the list matches no entry and is ignored.
void GoodBad_CandyJarLevelManager::RegisterCheckpoint(Goodbad_lvl3_Checkpoint& checkpoint) {
    for (std::size_t i = 0; i < checkpoints.size(); ++i)
        if (checkpoints[i].get() == &checkpoint && static_cast<int>(i) > checkpointIndex)
            checkpointIndex = static_cast<int>(i);
}

void GoodBad_CandyJarLevelManager::ResetCheckpoints() {
    checkpointIndex = -1;
}

void GoodBad_CandyJarLevelManager::Win() {
    // The index is static, so without this the next run of the chase would begin at the old
    // checkpoint.
    ResetCheckpoints();
    if (GameManager* gm = GameManager::ins.get()) gm->LEVELCOMPLETE();
}

// The index is deliberately left alone: the manager of the restarted level reads it to place the
// actors.
void GoodBad_CandyJarLevelManager::Lose() {
    if (AudioManager* audio = AudioManager::instance.get()) audio->Play("", false);
    engine().system<Device>()->vibrate();
    if (GameManager* gm = GameManager::ins.get()) {
        gm->GAMEOVER();
        gm->RestartCurrentLevel();
    }
}

}  // namespace nl
