/*
 * Projects between target pixels and the world for one camera snapshot. The two point conversions
 * undo each other by sharing halfHeightAt, which gives half the visible height at a distance,
 * while viewProjection builds the matrix form.
 */
#include "platform/render/CameraView.h"

#include <cmath>

namespace nl {

// An orthographic view has the same height at any distance. In perspective it grows with distance:
// 90 degrees at distance 10 gives 10.
float CameraView::halfHeightAt(float distance) const {
    if (orthographic) return orthographicSize;
    return std::tan(fieldOfView * Quat::kDegToRad * 0.5f) * distance;
}

Mat4 CameraView::viewProjection() const {
    Mat4 proj = orthographic
                    ? Mat4::orthographic(orthographicSize * aspect(), orthographicSize, nearZ, farZ)
                    : Mat4::perspective(fieldOfView, aspect(), nearZ, farZ);
    return proj * Mat4::view(position, rotation);
}

Vec3 CameraView::screenToWorld(Vec3 screen) const {
    // Maps the viewport to -1 to 1: pixel 600 of a viewport 800 wide starting at 0 gives 0.5.
    float nx = (screen.x - static_cast<float>(pixelX)) / static_cast<float>(pixelWidth) * 2 - 1;
    float ny = (screen.y - static_cast<float>(pixelY)) / static_cast<float>(pixelHeight) * 2 - 1;
    float h = halfHeightAt(screen.z);
    Vec3 local{nx * h * aspect(), ny * h, screen.z};
    return position + rotation.rotate(local);
}

Vec3 CameraView::worldToScreen(Vec3 world) const {
    Vec3 local = rotation.inverse().rotate(world - position);
    float h = halfHeightAt(local.z);
    // In perspective a point level with the camera has no height to divide by, so it lands at the
    // viewport's centre.
    float nx = h != 0 ? local.x / (h * aspect()) : 0;
    float ny = h != 0 ? local.y / h : 0;
    return {static_cast<float>(pixelX) + (nx + 1) / 2 * static_cast<float>(pixelWidth),
            static_cast<float>(pixelY) + (ny + 1) / 2 * static_cast<float>(pixelHeight), local.z};
}

}  // namespace nl
