/*
 * Holds the screen's size and density in one static state. Both sides stay at 1 or more, so
 * aspect() never divides by zero.
 */
#include "platform/render/Screen.h"

#include <algorithm>

namespace nl {

namespace {
struct ScreenState {
    int width = 1280;
    int height = 720;
    float dpi = 96;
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
    state().width = std::max(1, width);
    state().height = std::max(1, height);
}
void Screen::setDpi(float dpi) {
    // Zero, negative and NaN values all become 96.
    state().dpi = dpi > 0 ? dpi : 96;
}

}  // namespace nl
