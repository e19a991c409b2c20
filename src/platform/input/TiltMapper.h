#pragma once
#include "platform/core/Vec3.h"

namespace nl {

// The tilt reading a phone reports for a pose, and the desktop stand-ins turned into one. Readings
// are in g: x to the right, y up the screen, z out of the screen; flat on its back a phone reads
// (0, 0, -1).
class TiltMapper {
public:
    // A phone turned `rollDegrees` about its long axis (right edge down is positive), then
    // `pitchDegrees` about its short axis (top edge raised toward the user is positive; 90 is
    // upright). Angles past 90 turn the screen toward the ground, as a real phone would read.
    static Vec3 fromAngles(float rollDegrees, float pitchDegrees);

    // A game controller's accelerometer (SDL's axes: x right, y up out of the face, z toward the
    // player; m/s², gravity read as +9.81 upward) as a phone held the same way would read it.
    static Vec3 fromControllerAccelerometer(Vec3 metresPerSecondSquared);

    // A browser's devicemotion `accelerationIncludingGravity` (m/s² on the device's own axes, as
    // held upright in its natural orientation; +9.81 upward) seen on a screen turned by
    // `screenAngleDegrees` (screen.orientation.angle: 0, 90, 180 or 270, counter-clockwise), so a
    // phone steers the way it is tilted however it is held.
    static Vec3 fromDeviceMotion(Vec3 accelerationIncludingGravity, int screenAngleDegrees);
};

}  // namespace nl
