/*
 * Picks one tilt source each update, turns it into a target reading and eases the kept reading
 * toward it.
 */
#include "platform/input/TiltEmulator.h"

#include <algorithm>
#include <cmath>

#include "platform/input/TiltMapper.h"

namespace nl {

namespace {
// A stick or drag held at (x, y): x rolls right, y (up) tips the top of the phone away.
Vec3 fromDeflection(Vec2 v) {
    // Limits the deflection to the unit circle: (1, 1) becomes about (0.71, 0.71), or some 42° on
    // each axis instead of 60°.
    float len = v.length();
    if (len > 1) v = v / len;
    return TiltMapper::fromAngles(v.x * TiltEmulator::kMaxTiltDegrees,
                                  -v.y * TiltEmulator::kMaxTiltDegrees);
}
}  // namespace

Vec3 TiltEmulator::target(const Sources& s, TiltSource& chosen) {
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
    // Opposite keys cancel out, and if nothing remains the target is a phone lying flat.
    float x = (s.right ? 1.0f : 0.0f) - (s.left ? 1.0f : 0.0f);
    float y = (s.up ? 1.0f : 0.0f) - (s.down ? 1.0f : 0.0f);
    if (x != 0 || y != 0) {
        chosen = TiltSource::Keys;
        return TiltMapper::fromAngles(x * kKeyTiltDegrees, -y * kKeyTiltDegrees);
    }
    chosen = TiltSource::None;
    return {0, 0, -1};
}

Vec3 TiltEmulator::update(const Sources& sources, float dt) {
    // target() also sets source_, so it must run before the ease is chosen.
    Vec3 goal = target(sources, source_);
    float ease = source_ == TiltSource::ControllerSensor ? kSensorEase : kEmulatedEase;
    // The exponential makes the easing independent of frame rate: a dt equal to ease closes about
    // 63% of the gap, in one step or several. A negative dt counts as 0 and changes nothing.
    float k = 1.0f - std::exp(-std::max(0.0f, dt) / ease);
    reading_ = reading_ + (goal - reading_) * k;
    return reading_;
}

}  // namespace nl
