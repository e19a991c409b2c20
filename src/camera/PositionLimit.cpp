/*
 * Clamps x and y separately in each late frame and leaves z as it was; with xMin 0 and xMax 4, an
 * x of 6 becomes 4.
 */
#include "camera/PositionLimit.h"

#include "platform/core/TypeRegistry.h"

namespace nl {

NL_COMPONENT(PositionLimit);

void PositionLimit::describe(Describe<PositionLimit>& d) {
    NL_FIELDS(d, xMin, yMin, xMax, yMax);
}

void PositionLimit::onLateFrame() {
    auto limit = [](float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); };
    Vec3 p = transform().position();
    transform().setPosition({limit(p.x, xMin, xMax), limit(p.y, yMin, yMax), p.z});
}

}  // namespace nl
