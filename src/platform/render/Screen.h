#pragma once

namespace nl {

// The size of the screen the game draws to, in pixels: the window's drawable area on a desktop,
// or the off-screen picture of a headless run (1280 × 720 unless the platform says otherwise).
class Screen {
public:
    static int width();
    static int height();
    static float aspect() { return static_cast<float>(width()) / static_cast<float>(height()); }
    // Dots per inch, for sizes that should feel the same on every display (96 when unknown).
    static float dpi();
    // The part of the screen clear of a phone's notch and rounded corners, as insets from each
    // edge in pixels: none unless the platform says.
    struct SafeInsets {
        float left = 0, bottom = 0, right = 0, top = 0;
    };
    static SafeInsets safeInsets();
    static float safeWidth();
    static float safeHeight();

    static void setSize(int width, int height);
    static void setDpi(float dpi);
    static void setSafeInsets(SafeInsets insets);
};

}  // namespace nl
