#pragma once
#include "platform/core/Quat.h"
#include "platform/core/Vec3.h"

namespace nl {

// The pose the player called level ("Level here"), and the turn that brings its gravity straight
// down: every reading turned by it reads as the same tilt away from flat, so steering from a bed
// feels as steering from a table does.
class RestPose {
public:
    static constexpr Vec3 Flat() { return {0, 0, -1}; }

    // The turn for a rest pose's gravity (any length but zero): the shortest one, except for a
    // screen facing the ground (lying on one's back), where the shortest turn is ill-defined and
    // would swap left and right with the slightest roll. There the phone is first turned over its
    // short axis, which keeps the screen's right on the right, as the player sees it from below.
    static Quat Levelling(Vec3 gravity);

    // How far the rest pose's top edge is raised from flat, in degrees, 0 to 90: the angle of
    // holding upright.
    static float PitchDegrees(Vec3 gravity);
};

}  // namespace nl
