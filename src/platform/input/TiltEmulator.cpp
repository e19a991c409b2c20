#include "platform/input/TiltEmulator.h"

#include <algorithm>
#include <cmath>

#include "platform/input/TiltMapper.h"

namespace nl {

namespace {
// A stick or drag held at (x, y): x rolls right, y (up) tips the top of the phone away.
Vec3 fromDeflection(Vec2 v) {
    float len = v.length();
    if (len > 1) v = v / len;
    return TiltMapper::fromAngles(v.x * TiltEmulator::kMaxTiltDegrees,
                                  -v.y * TiltEmulator::kMaxTiltDegrees);
}

Vec2 heldKeys(const TiltEmulator::Sources& s) {
    return {(s.right ? 1.0f : 0.0f) - (s.left ? 1.0f : 0.0f),
            (s.up ? 1.0f : 0.0f) - (s.down ? 1.0f : 0.0f)};
}

// One axis of the keys' stick: toward the key held at a steady rate, through the middle at once
// when the other key takes over (as a thumb flicks a stick across).
float rampAxis(float at, float goal, float step) {
    if (goal != 0 && at * goal < 0) at = 0;
    if (std::fabs(goal - at) <= step) return goal;
    return at + (goal > at ? step : -step);
}
}  // namespace

Vec3 TiltEmulator::target(const Sources& s, TiltSource& chosen, std::optional<Vec2> keys) {
    if (s.accelerometer) {
        chosen = TiltSource::ControllerSensor;
        return *s.accelerometer;
    }
    if (s.stick && s.stick->length() > kStickDeadZone) {
        chosen = TiltSource::ControllerStick;
        return fromDeflection(*s.stick);
    }
    if (s.drag) {
        chosen = TiltSource::MouseDrag;
        return fromDeflection(*s.drag);
    }
    Vec2 k = keys ? *keys : heldKeys(s);
    if (k.x != 0 || k.y != 0) {
        chosen = TiltSource::Keys;
        // Both keys of a diagonal held reach the same tilt as one key alone, as a round-gated
        // stick does.
        float len = k.length();
        if (len > 1) k = k / len;
        return TiltMapper::fromAngles(k.x * kKeyTiltDegrees, -k.y * kKeyTiltDegrees);
    }
    chosen = TiltSource::None;
    return {0, 0, -1};
}

void TiltEmulator::rampKeys(const Sources& sources, float dt) {
    Vec2 goal = heldKeys(sources);
    float step = std::max(0.0f, dt) / kKeyRampSeconds;
    keys_ = {rampAxis(keys_.x, goal.x, step), rampAxis(keys_.y, goal.y, step)};
}

Vec3 TiltEmulator::update(const Sources& sources, float dt) {
    rampKeys(sources, dt);
    bool keysBefore = source_ == TiltSource::Keys;
    Vec3 goal = target(sources, source_, keys_);
    // The keys' stick already moves at a steady pace, back to the middle too: easing on top
    // would only make it lag.
    if (source_ == TiltSource::Keys || (keysBefore && source_ == TiltSource::None))
        return reading_ = goal;
    float ease = source_ == TiltSource::ControllerSensor ? kSensorEase : kEmulatedEase;
    float k = 1.0f - std::exp(-std::max(0.0f, dt) / ease);
    reading_ = reading_ + (goal - reading_) * k;
    return reading_;
}

}  // namespace nl
