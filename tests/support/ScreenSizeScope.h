#pragma once
#include "platform/render/Screen.h"

namespace nl::test {

// The screen at a test's size while it lives, and as it was again after: as a fixture's member, it
// is set before the fixture's SetUp and given back after its TearDown.
class ScreenSizeScope {
public:
    ScreenSizeScope(int width, int height) : width_(Screen::width()), height_(Screen::height()) {
        Screen::setSize(width, height);
    }
    ~ScreenSizeScope() { Screen::setSize(width_, height_); }
    ScreenSizeScope(const ScreenSizeScope&) = delete;
    ScreenSizeScope& operator=(const ScreenSizeScope&) = delete;

private:
    int width_, height_;
};

}  // namespace nl::test
