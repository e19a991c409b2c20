#include "platform/web/WebInput.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/TiltMapper.h"
#include "platform/render/Screen.h"
#include "platform/web/WebCanvas.h"
#include "platform/web/WebJs.h"
#include "platform/web/WebKeys.h"

namespace nl {

namespace {

WebInput& self(void* user) {
    return *static_cast<WebInput*>(user);
}

EM_BOOL onTouch(int type, const EmscriptenTouchEvent* e, void* user) {
    self(user).touch(type, *e);
    return EM_TRUE;  // no scrolling, zooming or mouse events made up from the touch
}
EM_BOOL onMouse(int type, const EmscriptenMouseEvent* e, void* user) {
    self(user).mouse(type, *e);
    return EM_TRUE;
}
EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* e, void* user) {
    self(user).key(type, *e);
    return WebKeys::fromCode(e->code) != Key::Unknown;  // the browser keeps its own shortcuts
}
EM_BOOL onBlur(int, const EmscriptenFocusEvent*, void* user) {
    self(user).focusLost();
    return EM_FALSE;
}

}  // namespace

WebInput::WebInput(Input& input, const WebCanvas& canvas) : input_(input), canvas_(canvas) {
    input_.setMouseCountsAsTouch(true);
    input_.setMousePresent(true);
    const char* c = WebCanvas::kSelector;
    emscripten_set_touchstart_callback(c, this, EM_TRUE, onTouch);
    emscripten_set_touchmove_callback(c, this, EM_TRUE, onTouch);
    emscripten_set_touchend_callback(c, this, EM_TRUE, onTouch);
    emscripten_set_touchcancel_callback(c, this, EM_TRUE, onTouch);
    emscripten_set_mousedown_callback(c, this, EM_TRUE, onMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onMouse);
    emscripten_set_mousemove_callback(c, this, EM_TRUE, onMouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onKey);
    nl_js_watch_motion();
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onBlur);
}

WebInput::~WebInput() {
    emscripten_html5_remove_all_event_listeners();
}

Vec2 WebInput::toPixels(double cssX, double cssY) const {
    double s = canvas_.scale();
    return {static_cast<float>(cssX * s), static_cast<float>(Screen::height() - cssY * s)};
}

void WebInput::gesture() {
    if (firstTapMs_ < 0) firstTapMs_ = emscripten_get_now();
    if (!firstGesture_) return;
    auto f = std::move(firstGesture_);
    firstGesture_ = nullptr;
    f();
}

void WebInput::touch(int type, const EmscriptenTouchEvent& e) {
    input_.setMouseCountsAsTouch(false);  // a real touch screen speaks for itself
    for (int i = 0; i < e.numTouches; ++i) {
        const EmscriptenTouchPoint& t = e.touches[i];
        if (!t.isChanged) continue;
        steerWith(type, t);
        Vec2 at = toPixels(t.targetX, t.targetY);
        auto it = fingers_.find(t.identifier);
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
            if (it != fingers_.end()) continue;
            int id = fingers_[t.identifier] = nextFinger_++;
            input_.beginTouch(id, at);
            continue;
        }
        if (it == fingers_.end()) continue;
        if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) input_.moveTouch(it->second, at);
        if (type == EMSCRIPTEN_EVENT_TOUCHEND) input_.endTouch(it->second, at);
        if (type == EMSCRIPTEN_EVENT_TOUCHCANCEL) input_.cancelTouch(it->second);
        if (type != EMSCRIPTEN_EVENT_TOUCHMOVE) fingers_.erase(it);
    }
    if (type == EMSCRIPTEN_EVENT_TOUCHEND) gesture();
}

void WebInput::mouse(int type, const EmscriptenMouseEvent& e) {
    input_.moveMouse(toPixels(e.targetX, e.targetY));
    int b = e.button == 0 ? 0 : e.button == 2 ? 1 : 2;
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) input_.pressMouseButton(b);
    if (type == EMSCRIPTEN_EVENT_MOUSEUP) {
        input_.releaseMouseButton(b);
        gesture();
    }
}

void WebInput::key(int type, const EmscriptenKeyboardEvent& e) {
    Key k = WebKeys::fromCode(e.code);
    if (k == Key::Unknown) return;
    if (type == EMSCRIPTEN_EVENT_KEYDOWN && !e.repeat) input_.pressKey(k);
    if (type == EMSCRIPTEN_EVENT_KEYUP) input_.releaseKey(k);
}

void WebInput::deviceMotion(Vec3 a) {
    if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(a.z)) return;
    motion_ = TiltMapper::fromDeviceMotion(a, nl_js_screen_angle());
}

void WebInput::steerByTouch(const char* why) {
    if (touchSteers_) return;
    touchSteers_ = true;
    Log::info(std::string("Steering by touch: ") + why + ".");
    nl_js_tell_touch_steering();
}

// The first finger down while touch steers is the thumb, until it lifts.
void WebInput::steerWith(int type, const EmscriptenTouchPoint& t) {
    Vec2 at{static_cast<float>(t.targetX), static_cast<float>(t.targetY)};
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
        if (!touchSteers_ || thumb_) return;
        thumb_ = t.identifier;
        thumbFrom_ = thumbAt_ = at;
        nl_js_thumb(1, at.x, at.y);
        return;
    }
    if (!thumb_ || *thumb_ != t.identifier) return;
    if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
        thumbAt_ = at;
        nl_js_thumb(1, at.x, at.y);
        return;
    }
    thumb_.reset();
    nl_js_thumb(0, 0, 0);
}

std::optional<Vec2> WebInput::drag() const {
    if (!thumb_) return std::nullopt;
    double fullTilt = std::max(1.0, Screen::height() / canvas_.scale() * kFullTiltShare);
    Vec2 d = thumbAt_ - thumbFrom_;
    return Vec2{static_cast<float>(d.x / fullTilt), static_cast<float>(-d.y / fullTilt)};
}

void WebInput::focusLost() {
    input_.releaseAll();
    fingers_.clear();
    thumb_.reset();
    nl_js_thumb(0, 0, 0);
}

void WebInput::frame(float realSeconds) {
    if (!touchSteers_ && !motion_ && firstTapMs_ >= 0 &&
        emscripten_get_now() - firstTapMs_ > kSensorWaitMs)
        steerByTouch("no motion sensor answered");
    TiltEmulator::Sources s;
    s.drag = drag();
    if (!s.drag) s.accelerometer = motion_;
    s.up = input_.key(Key::W);
    s.left = input_.key(Key::A);
    s.down = input_.key(Key::S);
    s.right = input_.key(Key::D);
    input_.setAcceleration(tilt_.update(s, realSeconds));
}

}  // namespace nl
