/*
 * Holds the phone flat and taps Play at frame 300, then again every `kTapRetry` frames: 420, 540
 * and so on.
 */
#include "autoplay/MenuPlan.h"

#include "autoplay/PilotHand.h"
#include "autoplay/ScenePlans.h"
#include "core/MainMenu.h"

namespace nl {

NL_SCENE_PLAN(MenuPlan, MainMenu);

namespace {
constexpr int kSettle = 300;  // frames: the start menu's animation
}  // namespace

void MenuPlan::frame(PilotHand& hand) {
    hand.lieFlat();
    if (++frames_ >= kSettle && (frames_ - kSettle) % PilotHand::kTapRetry == 0)
        hand.tap("Menu/Play");
}

}  // namespace nl
