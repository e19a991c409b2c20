/*
 * Turns presses and drags on a track into a value and draws that value back as a fill and a handle
 * position. A press sets the value at once and starts a drag, which onFrame follows until the
 * release. ValueAt goes from a screen point to a value, and Fraction goes from the value to a
 * share of the track for Show. SetValue calls the listeners and SetValueWithoutNotify does not,
 * but both clamp and redraw.
 */
#include "core/VolumeSlider.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Input.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILayout.h"
#include "platform/ui/UIPointerHandler.h"
#include "platform/ui/UISystem.h"

namespace nl {

NL_COMPONENT(VolumeSlider);

void VolumeSlider::describe(Describe<VolumeSlider>& d) {
    NL_FIELDS(d, minValue, maxValue, value, fill, handle, onValueChanged);
    d.op("SetValue", &VolumeSlider::SetValue);
}

void VolumeSlider::onEnable() {
    pointer_ = getComponent<UIPointerHandler>();
    if (UIPointerHandler* p = pointer_.get()) {
        // The handler captures this, so its token is kept for onDisable to remove it by.
        pressToken_ = p->pressed.add([this](Vec2 screen) {
            dragging_ = true;
            SetValue(ValueAt(screen));
        });
        releaseToken_ = p->released.add([this](Vec2) { dragging_ = false; });
    }
    Show();
}

void VolumeSlider::onDisable() {
    // With the handlers removed a release goes unheard, so the drag has to end here or it would
    // carry on at the next enable.
    dragging_ = false;
    if (UIPointerHandler* p = pointer_.get()) {
        p->pressed.remove(pressToken_);
        p->released.remove(releaseToken_);
    }
    pointer_.reset();
}

void VolumeSlider::onFrame() {
    Vec2 screen;
    if (dragging_ && PointerPosition(screen)) SetValue(ValueAt(screen));
}

bool VolumeSlider::PointerPosition(Vec2& out) const {
    Input* input = engine().system<Input>();
    if (!input) return false;
    // The first touch that is down drives the drag, whichever one began it.
    for (const Touch& t : input->touches())
        if (t.down()) {
            out = t.position;
            return true;
        }
    return false;
}

float VolumeSlider::Fraction() const {
    // An empty range would divide by zero; it shows as full instead.
    if (maxValue == minValue) return 1;
    return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

float VolumeSlider::ValueAt(Vec2 screen) const {
    UIRect rect;
    UISystem* ui = engine().system<UISystem>();
    // With no usable track the present value is returned, so SetValue finds no change and calls no
    // listener.
    if (!ui || !ui->screenRect(object(), rect) || rect.width <= 0) return value;
    float t = std::clamp((screen.x - rect.x) / rect.width, 0.0f, 1.0f);
    // With a range of -80 to 0, a point a quarter of the way along gives -80 + 80 * 0.25 = -60.
    return minValue + (maxValue - minValue) * t;
}

void VolumeSlider::SetValue(float newValue) {
    float before = value;
    SetValueWithoutNotify(newValue);
    // Compared after clamping, so dragging on past the end of the track does not call the
    // listeners again.
    if (value == before) return;
    std::string owner = "VolumeSlider " + object().path();
    // Each listener is a copy, so the argument stored in onValueChanged stays as authored.
    for (UIListener listener : onValueChanged) {
        listener.argument = value;
        listener.call(owner);
    }
}

void VolumeSlider::SetValueWithoutNotify(float newValue) {
    // std::clamp needs its bounds in order, so they are sorted here and a slider whose minimum is
    // the larger number still works.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    value = std::clamp(newValue, lo, hi);
    Show();
}

void VolumeSlider::Show() {
    float t = Fraction();
    if (UIImage* f = fill.get()) f->filled = t;
    if (UILayout* h = handle.get()) {
        h->anchorLow.x = t;
        h->anchorHigh.x = t;
    }
}

}  // namespace nl
