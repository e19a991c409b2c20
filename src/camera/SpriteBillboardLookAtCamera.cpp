#include "camera/SpriteBillboardLookAtCamera.h"

#include <cmath>

#include "platform/core/TypeRegistry.h"
#include "platform/render/Camera.h"

namespace nl {

NL_COMPONENT(SpriteBillboardLookAtCamera);

void SpriteBillboardLookAtCamera::onFrame() {
    Camera* main = Camera::main();
    if (!main) return;
    Vec3 toCamera = main->transform().position() - transform().position();
    if (toCamera.length() < 1e-5f) return;  // on the camera itself there is no direction to face
    transform().setRotation(LookRotation(toCamera, {0, -1, 0}));
}

Quat SpriteBillboardLookAtCamera::LookRotation(Vec3 forward, Vec3 up) {
    Vec3 f = forward.normalized();
    Vec3 r = Vec3::cross(up, f).normalized();
    if (r.length() < 0.5f) {
        // Looking straight along the hint: any right angle to it will do.
        r = Vec3::cross(std::fabs(f.x) < 0.9f ? Vec3{1, 0, 0} : Vec3{0, 1, 0}, f).normalized();
    }
    Vec3 u = Vec3::cross(f, r);
    // The rotation matrix has columns r, u, f; its quaternion, taking the largest diagonal term
    // for accuracy.
    float trace = r.x + u.y + f.z;
    Quat q;
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
    } else if (r.x > u.y && r.x > f.z) {
        float s = std::sqrt(1.0f + r.x - u.y - f.z) * 2.0f;
        q = {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
    } else if (u.y > f.z) {
        float s = std::sqrt(1.0f + u.y - r.x - f.z) * 2.0f;
        q = {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
    } else {
        float s = std::sqrt(1.0f + f.z - r.x - u.y) * 2.0f;
        q = {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
    }
    return q.normalized();
}

}  // namespace nl
