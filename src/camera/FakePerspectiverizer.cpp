/*
 * Places a layer between its starting point and the camera, by a fixed share.
 */
#include "camera/FakePerspectiverizer.h"

#include "platform/core/TypeRegistry.h"
#include "platform/render/Camera.h"

namespace nl {

NL_COMPONENT(FakePerspectiverizer);

void FakePerspectiverizer::describe(Describe<FakePerspectiverizer>& d) {
    NL_FIELDS(d, followAmount, cam, origin);
}

void FakePerspectiverizer::onFirstFrame() {
    Camera* main = Camera::main();
    cam = main ? &main->object() : nullptr;
    origin = transform().localPosition();
}

void FakePerspectiverizer::onLateFrame() {
    if (!cam) return;
    Vec3 c = cam->transform().position();
    // Worked out from the origin, so no error builds up: origin 2, camera 10 and share 0.25 give
    // 4.
    transform().setLocalPosition({origin.x + (c.x - origin.x) * followAmount,
                                  origin.y + (c.y - origin.y) * followAmount, origin.z});
}

}  // namespace nl
