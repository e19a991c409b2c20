/*
 * Turns fed events into the state that one frame reads. Held keys, buttons and touches persist,
 * while the down and up flags, the scroll and the touch deltas last one frame. An event that would
 * hide another from the current frame goes into deferred_. endOfFrame clears the one-frame state,
 * replays the waiting events in order, lets the script add its own, and moves the axis last.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/input/ScriptedInput.h"

namespace nl {

namespace {
constexpr float kAxisSensitivity = 3.0f;  // units per second toward the keys held
constexpr float kAxisGravity = 3.0f;      // units per second back to rest
}  // namespace

Input::Input() = default;
Input::~Input() = default;

float Input::horizontalAxisRaw() const {
    // Holding both directions gives 1 - 1 = 0.
    float right = key(Key::RightArrow) || key(Key::D) ? 1.0f : 0.0f;
    float left = key(Key::LeftArrow) || key(Key::A) ? 1.0f : 0.0f;
    return right - left;
}

const Touch* Input::touch(int fingerId) const {
    for (const Touch& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

Touch* Input::findTouch(int fingerId) {
    for (Touch& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

void Input::pressKey(Key k) {
    // A repeat from a key already held is dropped, so down_ marks only the start of a press.
    if (k == Key::Unknown || held_[index(k)]) return;
    if (up_[index(k)]) return defer([this, k] { pressKey(k); });
    held_[index(k)] = true;
    down_[index(k)] = true;
}

void Input::releaseKey(Key k) {
    if (!held_[index(k)]) return;
    // For a tap within one frame, that frame reads held and down; the release is replayed at its
    // end, and the next frame reads up.
    if (down_[index(k)]) return defer([this, k] { releaseKey(k); });
    held_[index(k)] = false;
    up_[index(k)] = true;
}

void Input::moveMouse(Vec2 position) {
    mouse_ = position;
    // With the button up there is no touch to drag, so only the pointer moves.
    if (mouseAsTouch_ && buttons_[0]) moveTouch(kMouseFingerId, position);
}

void Input::pressMouseButton(int b) {
    if (!valid(b) || buttons_[b]) return;
    if (buttonsUp_[b]) return defer([this, b] { pressMouseButton(b); });
    buttons_[b] = true;
    buttonsDown_[b] = true;
    if (b == 0 && mouseAsTouch_) beginTouch(kMouseFingerId, mouse_);
}

void Input::releaseMouseButton(int b) {
    if (!valid(b) || !buttons_[b]) return;
    if (buttonsDown_[b]) return defer([this, b] { releaseMouseButton(b); });
    buttons_[b] = false;
    buttonsUp_[b] = true;
    if (b == 0 && mouseAsTouch_) endTouch(kMouseFingerId, mouse_);
}

void Input::scrollMouse(Vec2 delta) {
    // Several wheel events in one frame add up.
    scroll_ += delta;
}

void Input::beginTouch(int fingerId, Vec2 position) {
    // A second begin for a finger still down is just a move. If the finger has lifted but is still
    // listed for this frame, the new touch waits until the old one is removed.
    if (Touch* t = findTouch(fingerId)) {
        if (t->down()) return moveTouch(fingerId, position);
        return defer([this, fingerId, position] { beginTouch(fingerId, position); });
    }
    touches_.push_back(Touch{fingerId, position, {}, TouchPhase::Began});
}

void Input::moveTouch(int fingerId, Vec2 position) {
    Touch* t = findTouch(fingerId);
    if (!t) return;
    // The finger has lifted, so this move may belong to a new touch that is waiting; it queues
    // behind it to keep the order.
    if (!t->down()) return defer([this, fingerId, position] { moveTouch(fingerId, position); });
    // Moves within a frame accumulate: from 10 to 14 to 20 gives a delta of 10. A touch that began
    // in this frame keeps that phase, so the game still sees it start.
    t->deltaPosition += position - t->position;
    t->position = position;
    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
}

void Input::endTouch(int fingerId, Vec2 position) {
    Touch* t = findTouch(fingerId);
    if (!t || !t->down()) return;
    if (t->phase == TouchPhase::Began)
        return defer([this, fingerId, position] { endTouch(fingerId, position); });
    t->deltaPosition += position - t->position;
    t->position = position;
    t->phase = TouchPhase::Ended;
}

void Input::cancelTouch(int fingerId) {
    Touch* t = findTouch(fingerId);
    if (!t || !t->down()) return;
    if (t->phase == TouchPhase::Began) return defer([this, fingerId] { cancelTouch(fingerId); });
    t->phase = TouchPhase::Canceled;
}

void Input::releaseAll() {
    // Starts at 1 to pass over Key::Unknown, which pressKey never holds.
    for (std::size_t k = 1; k < kKeys; ++k)
        releaseKey(static_cast<Key>(k));
    for (int b = 0; b < kMouseButtons; ++b)
        releaseMouseButton(b);
    for (const Touch& t : std::vector<Touch>(touches_))
        cancelTouch(t.fingerId);
}

void Input::setScript(std::unique_ptr<ScriptedInput> script) {
    script_ = std::move(script);
    // Events are applied for the coming frame, hence the count plus one, as in endOfFrame.
    if (script_) script_->apply(*this, engine().frameCount() + 1);
}

InputFrame Input::capture() const {
    InputFrame f;
    f.held = held_;
    f.down = down_;
    f.up = up_;
    f.buttons = buttons_;
    f.buttonsDown = buttonsDown_;
    f.buttonsUp = buttonsUp_;
    f.mouse = mouse_;
    f.scroll = scroll_;
    f.mousePresent = mousePresent_;
    f.touches = touches_;
    f.acceleration = acceleration_;
    f.axis = axis_;
    return f;
}

void Input::restore(const InputFrame& f) {
    held_ = f.held;
    down_ = f.down;
    up_ = f.up;
    buttons_ = f.buttons;
    buttonsDown_ = f.buttonsDown;
    buttonsUp_ = f.buttonsUp;
    mouse_ = f.mouse;
    scroll_ = f.scroll;
    mousePresent_ = f.mousePresent;
    touches_ = f.touches;
    acceleration_ = f.acceleration;
    axis_ = f.axis;
    // Waiting events belong to the state just replaced and would otherwise disturb the restored
    // one at the next endOfFrame.
    deferred_.clear();
}

void Input::endOfFrame() {
    down_.fill(false);
    up_.fill(false);
    buttonsDown_.fill(false);
    buttonsUp_.fill(false);
    scroll_ = {};
    // Lifted touches have had their frame. They go before the replay, so a waiting beginTouch with
    // the same finger finds its place free.
    std::erase_if(touches_, [](const Touch& t) { return !t.down(); });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    // The list is moved out first because a replayed event may defer again: a begin followed by an
    // end of the same finger puts the end back for another frame.
    auto waiting = std::move(deferred_);
    deferred_.clear();
    for (auto& event : waiting)
        event();
    if (script_) {
        script_->apply(*this, engine().frameCount() + 1);
        script_->steerByKeys(*this, engine().time().realFrameTime());
    }
    // Runs after the replay and the script, so the axis follows the keys the coming frame will
    // read.
    advanceAxis(engine().time().realFrameTime());
}

void Input::advanceAxis(float dt) {
    float target = horizontalAxisRaw();
    // Opposite signs mean the direction reversed: from 0.8 with the left key held, the axis
    // restarts at 0 and does not ease back through it.
    if (target != 0 && axis_ * target < 0) axis_ = 0;
    float rate = target != 0 ? kAxisSensitivity : kAxisGravity;
    float step = rate * dt;
    // At 60 frames a second a step is 3 / 60 = 0.05, so rest to full takes about 20 frames. Within
    // one step the axis lands on the target exactly and cannot overshoot.
    if (std::fabs(target - axis_) <= step)
        axis_ = target;
    else
        axis_ += target > axis_ ? step : -step;
}

}  // namespace nl
