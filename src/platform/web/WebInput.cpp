/*
 * Turns the page's touches, mouse, keys and motion readings into engine input and one tilt reading
 * a frame. The callbacks find their WebInput through the user pointer and update the engine's
 * input or the thumb steering as events come, while motion readings are only stored. frame() then
 * gathers the drag, the sensor and W/A/S/D into one set of sources and passes the result on as the
 * acceleration. Thumb steering is switched in apply() alone, from the device's reason and the
 * player's choice together.
 */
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

WebInput::WebInput(Input& input, const WebCanvas& canvas)
    : input_(input), canvas_(canvas), thumbs_(input) {
    input_.setMouseCountsAsTouch(true);
    input_.setMousePresent(true);
    const char* c = WebCanvas::kSelector;
    emscripten_set_touchstart_callback(c, this, EM_TRUE, onTouch);
    emscripten_set_touchmove_callback(c, this, EM_TRUE, onTouch);
    emscripten_set_touchend_callback(c, this, EM_TRUE, onTouch);
    emscripten_set_touchcancel_callback(c, this, EM_TRUE, onTouch);
    emscripten_set_mousedown_callback(c, this, EM_TRUE, onMouse);
    // Listened for on the window, so that a button let go outside the canvas is still released.
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onMouse);
    emscripten_set_mousemove_callback(c, this, EM_TRUE, onMouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onKey);
    nl_js_watch_motion();
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onBlur);
}

WebInput::~WebInput() {
    // The listeners hold a bare pointer to this object, so they must go before it does; this call
    // drops all html5.h listeners at once.
    emscripten_html5_remove_all_event_listeners();
}

Vec2 WebInput::toPixels(double cssX, double cssY) const {
    double s = canvas_.scale();
    // CSS counts y down from the top, the game up from the bottom: at scale 2 and height 800,
    // (100, 50) becomes (200, 700).
    return {static_cast<float>(cssX * s), static_cast<float>(Screen::height() - cssY * s)};
}

void WebInput::gesture() {
    if (firstTapMs_ < 0) firstTapMs_ = emscripten_get_now();
    if (!firstGesture_) return;
    // Moved out and cleared before the call, so it runs once even if it leads back here.
    auto f = std::move(firstGesture_);
    firstGesture_ = nullptr;
    f();
}

void WebInput::touch(int type, const EmscriptenTouchEvent& e) {
    input_.setMouseCountsAsTouch(false);  // a real touch screen speaks for itself
    double now = emscripten_get_now();
    for (int i = 0; i < e.numTouches; ++i) {
        const EmscriptenTouchPoint& t = e.touches[i];
        // The event also lists fingers that did not change; handling those would repeat their last
        // step.
        if (!t.isChanged) continue;
        ThumbSteering::Point p{t.identifier,
                               {static_cast<float>(t.targetX), static_cast<float>(t.targetY)},
                               toPixels(t.targetX, t.targetY)};
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) thumbs_.down(p, now);
        if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) thumbs_.move(p);
        if (type == EMSCRIPTEN_EVENT_TOUCHEND) thumbs_.up(p, now);
        if (type == EMSCRIPTEN_EVENT_TOUCHCANCEL) thumbs_.cancel(t.identifier);
    }
    // Browsers count the end of a touch, not its start, as the gesture that permissions and sound
    // need.
    if (type == EMSCRIPTEN_EVENT_TOUCHEND) gesture();
}

void WebInput::mouse(int type, const EmscriptenMouseEvent& e) {
    input_.moveMouse(toPixels(e.targetX, e.targetY));
    // The browser numbers the middle button 1 and the right one 2; the engine gets right as 1 and
    // the rest as 2.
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
    // A reading dropped here leaves motion_ as it was, so a sensor that sends nothing else still
    // counts as silent in frame().
    if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(a.z)) return;
    motion_ = TiltMapper::fromDeviceMotion(a, nl_js_screen_angle());
}

void WebInput::steerByTouch(const char* why) {
    // The first reason stays, which also makes the repeated calls from frame() cheap.
    if (!deviceWhy_.empty()) return;
    deviceWhy_ = why;
    apply();
}

void WebInput::choose(Device::TouchSteering choice) {
    if (choice == choice_) return;
    choice_ = choice;
    apply();
}

void WebInput::apply() {
    // With a refused sensor, Automatic gives touch steering and the player's Off still gives tilt.
    bool on = choice_ == Device::TouchSteering::On ||
              (choice_ == Device::TouchSteering::Automatic && !deviceWhy_.empty());
    if (on == thumbs_.on()) return;
    thumbs_.setOn(on);
    const std::string why =
        choice_ == Device::TouchSteering::Automatic ? deviceWhy_ : "the player chose it";
    Log::info(std::string(on ? "Steering by touch: " : "Steering by tilt: ") + why + ".");
}

void WebInput::focusLost() {
    // Releases that happen while the page has no focus are not reported, so whatever is held would
    // stay held.
    input_.releaseAll();
    thumbs_.releaseAll();
    showRing();
}

void WebInput::showRing() {
    std::optional<Vec2> at = thumbs_.steeringAt();
    if (at == ring_) return;
    ring_ = at;
    if (at)
        nl_js_thumb(1, at->x, at->y);
    else
        nl_js_thumb(0, 0, 0);
}

void WebInput::frame(float realSeconds) {
    double now = emscripten_get_now();
    // Counted from the first tap: a tap at 5000 ms gives up just after 6000. A reading that comes
    // later does not undo it, as the reason is kept.
    if (!motion_ && firstTapMs_ >= 0 && now - firstTapMs_ > kSensorWaitMs)
        steerByTouch("no motion sensor answered");
    TiltEmulator::Sources s;
    // The height goes in CSS pixels: 1600 buffer pixels at scale 2 are 800.
    s.drag = thumbs_.drag(now, static_cast<float>(Screen::height() / canvas_.scale()));
    // A thumb that steers steers alone: the phone's tilt would pull against it.
    if (!thumbs_.on()) s.accelerometer = motion_;
    showRing();
    s.up = input_.key(Key::W);
    s.left = input_.key(Key::A);
    s.down = input_.key(Key::S);
    s.right = input_.key(Key::D);
    input_.setAcceleration(tilt_.update(s, realSeconds));
}

}  // namespace nl
