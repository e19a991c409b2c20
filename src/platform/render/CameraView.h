#pragma once
#include "platform/core/Quat.h"
#include "platform/core/Vec3.h"
#include "platform/render/Mat4.h"

namespace nl {

// A camera's projection onto its target at one moment: what drawing and the conversions between
// screen and world points share. Screen points are pixels of the target from its bottom left,
// with z the distance in front of the camera in world units.
struct CameraView {
    Vec3 position;
    Quat rotation;
    bool orthographic = true;
    float orthographicSize = 5;  // half the view's height in world units
    float fieldOfView = 60;      // vertical, degrees
    float nearZ = 0.3f, farZ = 1000;
    int pixelX = 0, pixelY = 0, pixelWidth = 1, pixelHeight = 1;  // the viewport in the target

    float aspect() const {
        return static_cast<float>(pixelWidth) / static_cast<float>(pixelHeight);
    }
    Vec3 forward() const { return rotation.rotate({0, 0, 1}); }
    float depthOf(Vec3 world) const { return Vec3::dot(world - position, forward()); }
    Mat4 viewProjection() const;
    Vec3 screenToWorld(Vec3 screen) const;
    Vec3 worldToScreen(Vec3 world) const;
    // Half the view's width and height at `distance` in front of the camera.
    float halfHeightAt(float distance) const;
};

}  // namespace nl
