/*
 * Keeps enabled cameras registered with the render system and turns their settings into a
 * CameraView for drawing and point conversion. The view is built afresh from the transform, the
 * viewport and the target's present size on each call, so no cached projection can go stale when
 * those change. Conversions to and from viewport points go through that view's screen pixels.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Screen.h"

namespace nl {

NL_COMPONENT(Camera);

void Camera::describe(Describe<Camera>& d) {
    NL_FIELDS(d, orthographic, orthographicSize, fieldOfView, nearClipPlane, farClipPlane,
              backgroundColor, clear, viewport, depth, targetTexture, renderLayers);
    d.op("Render", &Camera::renderOperation);
}

void Camera::onEnable() {
    if (auto* rs = engine().system<RenderSystem>()) rs->add(*this);
}

void Camera::onDisable() {
    if (auto* rs = engine().system<RenderSystem>()) rs->remove(*this);
}

// The first enabled camera on an active tagged object wins; failing that, the first disabled one
// is returned, so a non-null result may be a camera that does not draw by itself.
Camera* Camera::main() {
    Engine* e = Engine::current();
    if (!e) return nullptr;
    Camera* fallback = nullptr;
    for (SceneObject* o : e->findAllWithTag("MainCamera")) {
        if (!o->activeInScene()) continue;
        if (Camera* c = o->getComponent<Camera>()) {
            if (c->enabled()) return c;
            if (!fallback) fallback = c;
        }
    }
    return fallback;
}

bool Camera::render() {
    auto* rs = engine().system<RenderSystem>();
    return rs && rs->renderCamera(*this);
}

void Camera::targetSize(int& width, int& height) const {
    if (RenderTexture* rt = targetTexture.get()) {
        width = std::max(1, rt->width);
        height = std::max(1, rt->height);
    } else {
        width = Screen::width();
        height = Screen::height();
    }
}

int Camera::pixelWidth() const {
    return view().pixelWidth;
}

int Camera::pixelHeight() const {
    return view().pixelHeight;
}

CameraView Camera::view() const {
    CameraView v;
    v.position = transform().position();
    v.rotation = transform().rotation();
    v.orthographic = orthographic;
    v.orthographicSize = orthographicSize;
    v.fieldOfView = fieldOfView;
    v.nearZ = nearClipPlane;
    v.farZ = farClipPlane;
    int w = 1, h = 1;
    targetSize(w, h);
    auto px = [](float f, int size) {
        return static_cast<int>(std::lround(std::clamp(f, 0.0f, 1.0f) * static_cast<float>(size)));
    };
    v.pixelX = px(viewport.x, w);
    v.pixelY = px(viewport.y, h);
    // The edges are rounded, not the width, so neighbouring viewports meet without gap or overlap:
    // on 101 pixels, two halves cover 0 to 51 and 51 to 101. One pixel is the least, since
    // aspect() and worldToViewport() divide by these sizes.
    v.pixelWidth = std::max(1, px(viewport.x + viewport.width, w) - v.pixelX);
    v.pixelHeight = std::max(1, px(viewport.y + viewport.height, h) - v.pixelY);
    return v;
}

Vec3 Camera::viewportToWorld(Vec3 p) const {
    CameraView v = view();
    return v.screenToWorld({static_cast<float>(v.pixelX) + p.x * static_cast<float>(v.pixelWidth),
                            static_cast<float>(v.pixelY) + p.y * static_cast<float>(v.pixelHeight),
                            p.z});
}

Vec3 Camera::worldToViewport(Vec3 world) const {
    CameraView v = view();
    Vec3 s = v.worldToScreen(world);
    // Only x and y become fractions of the viewport; z stays the distance in front of the camera.
    return {(s.x - static_cast<float>(v.pixelX)) / static_cast<float>(v.pixelWidth),
            (s.y - static_cast<float>(v.pixelY)) / static_cast<float>(v.pixelHeight), s.z};
}

bool Camera::drawsLayer(const SortingLayer& layer) const {
    if (renderLayers.empty()) return true;
    return std::find(renderLayers.begin(), renderLayers.end(), layer) != renderLayers.end();
}

}  // namespace nl
