#include "platform/web/WebCanvas.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/Screen.h"
#include "platform/web/WebJs.h"

namespace nl {

bool WebCanvas::open() {
    EmscriptenWebGLContextAttributes attrs;
    emscripten_webgl_init_context_attributes(&attrs);
    attrs.majorVersion = 1;
    attrs.minorVersion = 0;
    attrs.alpha = EM_FALSE;
    attrs.antialias = EM_FALSE;
    attrs.premultipliedAlpha = EM_FALSE;
    // The game draws with WebGL 1 itself and no extension; turning every one on took tens of
    // milliseconds of the start.
    attrs.enableExtensionsByDefault = EM_FALSE;
    // Keeping the drawing buffer once it is shown costs a phone a copy of the screen every
    // frame; every frame clears and draws it whole, and the page's screenshots are of what is
    // shown.
    attrs.preserveDrawingBuffer = EM_FALSE;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE ctx = emscripten_webgl_create_context(kSelector, &attrs);
    if (ctx <= 0 || emscripten_webgl_make_context_current(ctx) != EMSCRIPTEN_RESULT_SUCCESS) {
        Log::error("This browser has no WebGL: the game cannot draw.");
        return false;
    }
    fit();
    GraphicsDevice::get().contextCreated(true);
    return true;
}

void WebCanvas::fit() {
    double cssW = 0, cssH = 0;
    emscripten_get_element_css_size(kSelector, &cssW, &cssH);
    scale_ = std::clamp(emscripten_get_device_pixel_ratio(), 1.0, kMaxPixelRatio);
    int w = std::max(1, static_cast<int>(std::lround(cssW * scale_)));
    int h = std::max(1, static_cast<int>(std::lround(cssH * scale_)));
    // Setting the size clears the drawing buffer, so only a change does.
    if (w != Screen::width() || h != Screen::height() || !opened_) {
        opened_ = true;
        emscripten_set_canvas_element_size(kSelector, w, h);
        Screen::setSize(w, h);
        Screen::setDpi(static_cast<float>(96.0 * scale_));
    }
    fitSafeArea();
}

void WebCanvas::fitSafeArea() {
    double in[4] = {};
    nl_js_safe_insets(in);
    auto px = [this](double css) { return static_cast<float>(css * scale_); };
    Screen::setSafeInsets({px(in[0]), px(in[1]), px(in[2]), px(in[3])});
}

}  // namespace nl
