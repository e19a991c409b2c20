/*
 * Wipes a run's progress in two halves. `begin` destroys the scene's root objects and marks the
 * wipe pending; `finish`, called in a later frame, deletes the save files, resets the levels'
 * static values and loads scene 0. One list of paths serves both the check for existing saves and
 * the deletion, so a file added there is covered by both.
 */
#include "autoplay/FreshStart.h"

#include <array>
#include <filesystem>
#include <string>

#include "core/GameManager.h"
#include "core/SaveGameData.h"
#include "levels/goodbad/GoodBad_CandyJarLevelManager.h"
#include "levels/goodbad/GoodBad_LaserEyeLevelManager.h"
#include "levels/pressure/HealthyCycleLevelManager.h"
#include "levels/pressure/PressureLevelManager.h"
#include "levels/prototypes/Onboarding_LevelManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace nl {

namespace {
std::array<std::string, 7> saveFiles() {
    return {
        SaveGameData::VignetteSaveLocation(),      SaveGameData::TutorialCompleteSaveLocation(),
        SaveGameData::CreditsViewedSaveLocation(), SaveGameData::TiltSettingsSaveLocation(),
        SaveGameData::GallerySaveLocation(),       SaveGameData::OnboardingCompleteSaveLocation(),
        SaveGameData::VolumeSaveLocation()};
}
}  // namespace

bool FreshStart::nothingSaved() {
    std::error_code ec;
    for (const std::string& file : saveFiles())
        if (std::filesystem::exists(file, ec)) return false;
    return true;
}

void FreshStart::begin(Engine& engine) {
    for (SceneObject* root : engine.roots())
        engine.destroy(*root);
    pending_ = true;
}

void FreshStart::finish(Engine& engine) {
    pending_ = false;
    for (const std::string& file : saveFiles()) {
        std::error_code ec;
        // A file that does not exist is no error here and leaves `ec` clear. A real failure is
        // logged, and the remaining files are still tried.
        std::filesystem::remove(file, ec);
        if (ec) Log::warning("Autoplay: could not remove " + file + ": " + ec.message());
    }
    // These statics outlive a scene load, so they are reset before the first scene opens.
    forgetLevelProgress();
    engine.loadScene(0);
}

void FreshStart::forgetLevelProgress() {
    PressureLevelManager::CheckPoint = 0;
    PressureLevelManager::EnemyKilled = 0;
    HealthyCycleLevelManager::waveIndex = 0;
    GoodBad_LaserEyeLevelManager::collected.clear();
    GoodBad_CandyJarLevelManager::checkpointIndex = -1;
    Onboarding_LevelManager::explained = false;
    GameManager::restarted = false;
}

}  // namespace nl
