/*
 * Each frame this writes the panel's lines into the text elements that are set. The fill cost
 * comes from the render system, and the times and deaths are read from the shared game manager. No
 * figures are kept here, so the panel shows whatever those two hold at that moment.
 */
#include "core/DeveloperStatsUIManager.h"

#include <cmath>
#include <cstdio>

#include "core/GameManager.h"
#include "platform/core/DeveloperMode.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/UIText.h"

namespace nl {

NL_COMPONENT(DeveloperStatsUIManager);

void DeveloperStatsUIManager::describe(Describe<DeveloperStatsUIManager>& d) {
    NL_FIELDS(d, TotalTime, Level_BedroomCompleteTime, Level_SaveChildCompleteTime, DieTimes, Fill);
    d.ignore("TimeNow");
}

// Printed from the truncated float, so that no value is too big for an integer; adding 0 turns
// the "-0" of a small negative time into "0".
std::string DeveloperStatsUIManager::Whole(float seconds) {
    if (!std::isfinite(seconds)) return "0";
    char buf[64];
    // The largest float, about 3.4e38, has 39 digits, so it fits the buffer with its sign and end
    // mark. 59.9 gives "59".
    std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(std::trunc(seconds)) + 0.0);
    return buf;
}

namespace {
void show(const Ref<UIText>& text, const std::string& value) {
    if (UIText* t = text.get()) t->text = value;
}
}  // namespace

void DeveloperStatsUIManager::onCreate() {
    if (!DeveloperMode::on()) object().setActive(false);
}

void DeveloperStatsUIManager::onFrame() {
    if (auto* rs = engine().system<RenderSystem>())
        show(Fill, "Fill: " + rs->lastFrameStats().fillText());
    GameManager* gm = GameManager::ins.get();
    // Without a game manager the fill line is still refreshed, while the other four keep their
    // last text.
    if (!gm) return;
    show(TotalTime, "Total Time Spent: " + Whole(gm->TotalGameTime) + " Sec");
    show(Level_BedroomCompleteTime,
         "Level_BedRoom Complete Time " + Whole(gm->Level_BedroomSceneEndTime) + " Sec");
    show(Level_SaveChildCompleteTime,
         "Level_SaveChild Complete Time: " + Whole(gm->Level_SaveChildSceneEndTime) + " Sec");
    show(DieTimes, "Die Times: " + std::to_string(gm->DieTimes));
}

}  // namespace nl
