/*
 * Sets up the hub when its scene starts and then reacts to the seeds. onCreate decides which
 * instance acts as the hub, and onFirstFrame, once the houses are gathered, takes one of two paths
 * from the GameManager's completed flag. On the tutorial path the hub subscribes to the seeds and
 * seedCount counts them down; on the other, SkipTutorial brings the scene straight to its finished
 * look. OpenClouds is shared by both paths.
 */
#include "map/VignetteLevelManager.h"

#include "actors/Player.h"
#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/SaveGameData.h"
#include "map/OpenableCloud.h"
#include "map/SeedGrow.h"
#include "map/VignetteHouse.h"
#include "platform/core/DeveloperMode.h"
#include "platform/core/Engine.h"
#include "platform/core/KeepFirst.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Input.h"

namespace nl {

NL_COMPONENT(VignetteLevelManager);

Ref<VignetteLevelManager> VignetteLevelManager::instance;

void VignetteLevelManager::describe(Describe<VignetteLevelManager>& d) {
    d.inherit<LevelManager>();
    NL_FIELDS(d, vignettes, skipTutorialSpawn, seedCount);
    d.op("UpdateVignetteHouseVisuals", &VignetteLevelManager::UpdateVignetteHouseVisuals)
        .op("UnfreezeVignette", &VignetteLevelManager::UnfreezeVignette)
        .op("PlayButtonPauseSound", &VignetteLevelManager::PlayButtonPauseSound);
}

void VignetteLevelManager::onCreate() {
    SetBaseInstance();
    // A duplicate returns here with isHub_ still false, which also makes its onFirstFrame return
    // before it touches the GameManager or the seeds.
    if (!keepFirst(instance, *this)) return;
    isHub_ = true;
    GatherHouses();
}

void VignetteLevelManager::GatherHouses() {
    // Clearing first lets the list be gathered twice, in onCreate and again on the first frame,
    // without holding a house twice.
    vignettes.clear();
    for (VignetteHouse* h : engine().findComponents<VignetteHouse>())
        vignettes.emplace_back(h);
}

void VignetteLevelManager::onFirstFrame() {
    if (!isHub_) return;
    // The scene's objects enter the world one root after the other; by the first frame they are
    // all there, whatever their order in the file.
    GatherHouses();
    GameManager* gm = GameManager::ins.get();
    if (gm) gm->LevelManager = &object();
    UpdateVignetteHouseVisuals();
    AudioManager* audio = AudioManager::instance.get();
    if (gm && gm->TutorialCompletedWrapper.completed) {
        if (audio) audio->Play("vingette", true);
        SkipTutorial();
        return;
    }
    if (audio) audio->Play("title", true);
    std::vector<SeedGrow*> seeds = engine().findComponents<SeedGrow>();
    // The handler holds a Ref and looks the hub up on each call, so a seed that grows after the
    // hub is gone finds null and does nothing.
    Ref<VignetteLevelManager> self = this;
    for (SeedGrow* seed : seeds)
        seed->onSeedGrow.add(
            [self] {
                if (VignetteLevelManager* hub = self.get()) hub->SeedGrowHandler();
            },
            this);
    // Replaces whatever number the field held before, so the countdown starts from the seeds just
    // subscribed to.
    seedCount = static_cast<int>(seeds.size());
}

void VignetteLevelManager::onFrame() {
    Input* input = engine().system<Input>();
    if (!input || !DeveloperMode::on()) return;  // S and Escape are developer keys here
    if (input->keyDown(Key::S))
        if (GameManager* gm = GameManager::ins.get())
            SaveGameData::SaveVignetteData(gm->VignetteWrapper);
    if (input->keyDown(Key::Escape)) engine().loadScene(0);
}

void VignetteLevelManager::UpdateVignetteHouseVisuals() {
    for (auto& house : vignettes)
        if (VignetteHouse* h = house.get()) h->UpdateVisual();
}

void VignetteLevelManager::UnfreezeVignette() {
    engine().time().setTimeScale(1);
}

void VignetteLevelManager::PlayButtonPauseSound() {
    if (AudioManager* audio = AudioManager::instance.get()) audio->PlayButtonPressSound();
}

void VignetteLevelManager::SkipTutorial() {
    Player* player = Player::ins.get();
    if (player && skipTutorialSpawn)
        player->transform().setPosition(skipTutorialSpawn->transform().position());
    OpenClouds();
    TransformSeeds();
}

void VignetteLevelManager::SeedGrowHandler() {
    seedCount -= 1;
    // With three seeds the count goes 2, 1, 0, and only the third call gets past this line to
    // record the completion and open the clouds.
    if (seedCount > 0) return;
    if (GameManager* gm = GameManager::ins.get()) gm->SetTutorialCompleted(true);
    OpenClouds();
}

void VignetteLevelManager::OpenClouds() {
    for (OpenableCloud* cloud : engine().findComponents<OpenableCloud>())
        cloud->Open();
}

void VignetteLevelManager::TransformSeeds() {
    for (SeedGrow* seed : engine().findComponents<SeedGrow>())
        seed->SetTransformed();
}

}  // namespace nl
