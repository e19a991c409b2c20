/*
 * Holds the one screen state of the process, its size, density and safe insets, and tidies values
 * as they are set so that readers can divide by them.
 */
#include "platform/render/Screen.h"

#include <algorithm>

namespace nl {

namespace {
struct ScreenState {
    int width = 1280;
    int height = 720;
    float dpi = 96;
    Screen::SafeInsets safe;
};
ScreenState& state() {
    static ScreenState s;
    return s;
}
}  // namespace

int Screen::width() {
    return state().width;
}
int Screen::height() {
    return state().height;
}
float Screen::dpi() {
    return state().dpi;
}
void Screen::setSize(int width, int height) {
    // At least one pixel each way, so aspect() cannot divide by zero.
    state().width = std::max(1, width);
    state().height = std::max(1, height);
}
Screen::SafeInsets Screen::safeInsets() {
    return state().safe;
}
// Insets that would leave less than a pixel are taken as none: a misreading, not a screen.
float Screen::safeWidth() {
    const SafeInsets& s = state().safe;
    return std::max(1.0f, static_cast<float>(state().width) - s.left - s.right);
}
float Screen::safeHeight() {
    const SafeInsets& s = state().safe;
    return std::max(1.0f, static_cast<float>(state().height) - s.top - s.bottom);
}
void Screen::setSafeInsets(SafeInsets insets) {
    // NaN fails both comparisons and so becomes 0, as do negative and huge values.
    auto clean = [](float v) { return v > 0 && v < 1e6f ? v : 0.0f; };
    insets = {clean(insets.left), clean(insets.bottom), clean(insets.right), clean(insets.top)};
    // On a 1280 wide screen, insets of 700 and 600 make 1300, which is at least 1279, so both are
    // dropped.
    if (insets.left + insets.right >= static_cast<float>(state().width) - 1)
        insets.left = insets.right = 0;
    if (insets.top + insets.bottom >= static_cast<float>(state().height) - 1)
        insets.top = insets.bottom = 0;
    state().safe = insets;
}
void Screen::setDpi(float dpi) {
    state().dpi = dpi > 0 ? dpi : 96;
}

}  // namespace nl
