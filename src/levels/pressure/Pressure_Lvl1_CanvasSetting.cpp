/*
 * Rewrites two counters on each physics step from the static progress of PressureLevelManager and
 * the Win flag of its instance. Nothing is cached here, so the texts follow a wave change or a
 * reload by themselves.
 */
#include "levels/pressure/Pressure_Lvl1_CanvasSetting.h"

#include "levels/pressure/PressureLevelManager.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/Translatable.h"
#include "platform/ui/UIText.h"

namespace nl {

NL_COMPONENT(Pressure_Lvl1_CanvasSetting);

namespace {
// Win belongs to the instance while the counts are static: with no manager the level counts as not
// won and the counts still show.
bool won() {
    PressureLevelManager* manager = PressureLevelManager::instance.get();
    return manager && manager->Win;
}
}  // namespace

void Pressure_Lvl1_CanvasSetting::describe(Describe<Pressure_Lvl1_CanvasSetting>& d) {
    NL_FIELDS(d, EnemiesNumText, WaveNumText);
    d.op("SetEnemiesWavesText", &Pressure_Lvl1_CanvasSetting::SetEnemiesWavesText)
        .op("SetWavesNumText", &Pressure_Lvl1_CanvasSetting::SetWavesNumText);
}

void Pressure_Lvl1_CanvasSetting::onPhysicsStep() {
    SetEnemiesWavesText();
    SetWavesNumText();
}

void Pressure_Lvl1_CanvasSetting::SetEnemiesWavesText() {
    UIText* text = EnemiesNumText.get();
    if (!text) return;
    if (won()) {
        // Fixed text, so the final display does not depend on what EnemyKilled holds after the
        // win.
        text->text = "16/16";
        return;
    }
    // The waves hold 3, 6 and 16 books.
    static constexpr const char* totals[] = {"/3", "/6", "/16"};
    int wave = PressureLevelManager::CheckPoint;
    // CheckPoint 1 with 4 books destroyed gives "4/6". Outside 0 to 2 the bare count is shown,
    // which keeps the index inside the table.
    text->text = std::to_string(PressureLevelManager::EnemyKilled) +
                 (wave >= 0 && wave <= 2 ? totals[wave] : "");
}

void Pressure_Lvl1_CanvasSetting::SetWavesNumText() {
    // CheckPoint counts from zero, so 0 is shown as wave 1.
    if (UIText* text = WaveNumText.get())
        text->show(translatable("Wave: {0}/{1}"),
                   {won() ? "3" : std::to_string(PressureLevelManager::CheckPoint + 1), "3"});
}

}  // namespace nl
