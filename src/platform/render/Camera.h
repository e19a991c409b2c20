#pragma once
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/render/CameraView.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/ViewportRect.h"

namespace nl {

class RenderTexture;

// Looks at the world along its object's forward axis (+z; a camera at z = -10 sees the sprites at
// z = 0) and draws it into its viewport of the screen or of a render texture. Enabled cameras draw
// every frame, lowest `depth` first; a disabled one draws only when asked (`render`).
//
// Screen points are pixels of the camera's target from its bottom left; their z is the distance in
// front of the camera. The main camera is the enabled one on an object tagged "MainCamera".
class Camera : public Component {
public:
    bool orthographic = true;
    float orthographicSize = 5;  // half the height of the view, in world units
    float fieldOfView = 60;      // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Color backgroundColor{0.05f, 0.07f, 0.16f, 1};
    bool clear = true;  // fill the viewport with the background colour first
    ViewportRect viewport;
    float depth = 0;
    Ref<RenderTexture> targetTexture;        // none: the screen
    std::vector<SortingLayer> renderLayers;  // empty: every layer

    static void describe(Describe<Camera>& d);
    void onEnable() override;
    void onDisable() override;

    // The camera of the running engine's world on an object tagged "MainCamera"; null if none.
    static Camera* main();

    // Draws the camera's view into its target now; false when nothing could be drawn.
    bool render();

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const { return view().aspect(); }
    Vec3 screenToWorld(Vec3 screen) const { return view().screenToWorld(screen); }
    Vec3 worldToScreen(Vec3 world) const { return view().worldToScreen(world); }
    // Viewport points run from (0, 0) to (1, 1) over the camera's viewport.
    Vec3 viewportToWorld(Vec3 point) const;
    Vec3 worldToViewport(Vec3 world) const;
    bool drawsLayer(const SortingLayer& layer) const;

    // The projection onto the camera's target as things stand.
    CameraView view() const;
    // The size of the target in pixels: the render texture's, or the screen's.
    void targetSize(int& width, int& height) const;

private:
    void renderOperation() { render(); }
};

}  // namespace nl
