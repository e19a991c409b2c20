#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

class UIText;

// The on-screen statistics panel for play-testing: the game manager's times and deaths, in
// whole seconds, and what the last frame cost in fill (screens of pixels shaded, per camera).
// Outside developer mode its object hides itself.
class DeveloperStatsUIManager : public Behaviour {
public:
    Ref<UIText> TotalTime;
    Ref<UIText> Level_BedroomCompleteTime;
    Ref<UIText> Level_SaveChildCompleteTime;
    Ref<UIText> DieTimes;
    Ref<UIText> Fill;

    static void describe(Describe<DeveloperStatsUIManager>& d);

    void onCreate() override;
    void onFrame() override;

    // A statistic cut toward zero to a whole number, as the panel shows it.
    static std::string Whole(float seconds);
};

}  // namespace nl
