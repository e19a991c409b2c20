#pragma once

namespace nl {

// The page's canvas as the screen: a WebGL 1 context (the GLES2 renderer as it is) and a drawing
// buffer that follows the canvas's size on the page times the device pixel ratio.
class WebCanvas {
public:
    static constexpr const char* kSelector = "#canvas";
    // Phones report ratios of 3 and more; past 2 the picture hardly gains and the fill rate
    // triples, so the buffer stops there.
    static constexpr double kMaxPixelRatio = 2.0;

    // Makes the context current and tells the graphics device; false when WebGL is missing.
    bool open();
    // Sizes the drawing buffer to the canvas and tells the screen, when the canvas has changed
    // its size: on the page's resize, and in any frame the page's layout may have changed.
    void fit();
    // Drawing-buffer pixels per CSS pixel, as last fitted.
    double scale() const { return scale_; }

private:
    // The page's safe-area insets, handed to the screen for the canvases' fitting.
    void fitSafeArea();

    double scale_ = 1.0;
    bool opened_ = false;
};

}  // namespace nl
