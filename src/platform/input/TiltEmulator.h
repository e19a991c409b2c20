#pragma once
#include <optional>

#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"
#include "platform/input/TiltSource.h"

namespace nl {

// Makes a phone's tilt reading on a machine without one, from (in this order of preference) a
// game controller's own accelerometer, a controller's left stick, a mouse drag or the W/A/S/D keys.
// The stick, the drag and the keys stand for tilt angles; the reading eases toward its target so
// that steering feels like turning a phone rather than flipping a switch. Held keys push a stick
// of their own over, a little at a time, so that a short tap nudges and only a held key steers
// hard.
class TiltEmulator {
public:
    // A full stick or drag tilts this far; the steering reaches full deflection at about 57°.
    static constexpr float kMaxTiltDegrees = 60.0f;
    // A key held down tilts this far: brisk steering that still leaves the curves room.
    static constexpr float kKeyTiltDegrees = 45.0f;
    // A held key takes this long to push its stick all the way, and a let-go one as long to come
    // back to the middle.
    static constexpr float kKeyRampSeconds = 0.4f;
    // How quickly the reading follows (seconds to close about two thirds of the gap).
    static constexpr float kSensorEase = 0.06f;
    static constexpr float kEmulatedEase = 0.12f;

    struct Sources {
        std::optional<Vec3> accelerometer;  // a controller's, already in the phone's terms (g)
        std::optional<Vec2> stick;          // -1..1, y up; absent when no controller
        std::optional<Vec2> drag;           // -1..1, y up; absent when no drag is under way
        bool up = false, left = false, down = false, right = false;  // W, A, S, D
    };

    // Advances by `dt` real seconds; returns the reading to report.
    Vec3 update(const Sources& sources, float dt);
    Vec3 reading() const { return reading_; }
    TiltSource source() const { return source_; }

    static constexpr float kStickDeadZone = 0.15f;
    // The target reading for the sources, before easing, with the keys' stick at `keys` (-1..1 on
    // each axis, y up); without it, the keys held are taken as pushed all the way.
    static Vec3 target(const Sources& sources, TiltSource& chosen,
                       std::optional<Vec2> keys = std::nullopt);
    // Where the keys' stick stands now.
    Vec2 keyDeflection() const { return keys_; }

private:
    void rampKeys(const Sources& sources, float dt);

    Vec3 reading_{0, 0, -1};
    Vec2 keys_;
    TiltSource source_ = TiltSource::None;
};

}  // namespace nl
