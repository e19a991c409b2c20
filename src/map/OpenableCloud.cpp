/*
 * Remembers where the cloud starts, then after Open moves it in a straight line to openNode, a
 * step per frame until lerpTimer reaches lerpTime.
 */
#include "map/OpenableCloud.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"

namespace nl {

NL_COMPONENT(OpenableCloud);

void OpenableCloud::describe(Describe<OpenableCloud>& d) {
    NL_FIELDS(d, openNode, cloud, lerpTime, closedPosition, lerpTimer, opening);
    d.op("Open", &OpenableCloud::Open);
}

void OpenableCloud::onFirstFrame() {
    if (cloud) closedPosition = cloud->transform().position();
}

void OpenableCloud::onFrame() {
    // This also keeps a zero lerpTime from reaching the division below.
    if (!opening || !(lerpTimer < lerpTime) || !cloud || !openNode) return;
    lerpTimer += engine().time().frameTime();
    // The last step may overshoot; clamping to 1 lands the cloud exactly on the open place.
    float t = std::clamp(lerpTimer / lerpTime, 0.0f, 1.0f);
    Vec3 open = openNode->transform().position();
    cloud->transform().setPosition(closedPosition + (open - closedPosition) * t);
}

}  // namespace nl
