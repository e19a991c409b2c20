/*
 * Turns the registered cameras, renderers and overlays into passes of quads and sends those to GL.
 * Cameras are gathered in order of depth, the overlays follow in a single pass over the screen,
 * and passes hidden by a later opaque one are emptied before anything is drawn. One draw list is
 * reused for each pass, so a pass must be finished before the next is begun. The submitting half
 * draws whatever the last gathering left behind. Textures are looked up by name here too, whether
 * owned by this system or only published to it.
 */
#include "platform/render/RenderSystem.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/FrameBuffer.h"
#include "platform/render/Gl.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/HiddenQuads.h"
#include "platform/render/QuadCoverage.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderable.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/Texture.h"

namespace nl {

RenderSystem::RenderSystem() = default;
// Defined here, where Texture and FrameBuffer are complete types: destroying a unique_ptr to a
// type that is only declared would not compile in the header.
RenderSystem::~RenderSystem() = default;

// Adding twice has no effect. Whether a renderer is animated is asked only at this point, so a
// change in its answer goes unnoticed until it is removed and added again.
void RenderSystem::add(Renderable& r) {
    if (std::find(renderers_.begin(), renderers_.end(), &r) != renderers_.end()) return;
    renderers_.push_back(&r);
    if (r.animated()) animated_.push_back(&r);
}

void RenderSystem::remove(Renderable& r) {
    std::erase(renderers_, &r);
    std::erase(animated_, &r);
}

void RenderSystem::add(Camera& c) {
    if (std::find(cameras_.begin(), cameras_.end(), &c) == cameras_.end()) cameras_.push_back(&c);
}

void RenderSystem::remove(Camera& c) {
    std::erase(cameras_, &c);
}

// A scene without a page list gives null, and then no pages are let go.
void RenderSystem::sceneLoaded() {
    sceneUnstarted_ = true;
    if (const auto* pages = SpriteAtlas::shared().pagesOf(engine().sceneName()))
        GraphicsDevice::get().keepAtlasPages(*pages);
}

// The walk runs over a copy, since advancing may change animated_ itself. The lookup before each
// call skips a renderer that an earlier one caused to be removed, so its pointer is not followed.
void RenderSystem::frame(float dt) {
    sceneUnstarted_ = false;
    auto animated = animated_;  // advancing may enable or disable others
    for (Renderable* r : animated)
        if (std::find(animated_.begin(), animated_.end(), r) != animated_.end()) r->advance(dt);
}

// Ids count up from 1 and are not reused after a removal. Overlays are called in the order they
// were added, so later ones are gathered after earlier ones.
int RenderSystem::addOverlay(Overlay overlay) {
    overlays_.emplace_back(++nextOverlay_, std::move(overlay));
    return nextOverlay_;
}

void RenderSystem::removeOverlay(int id) {
    std::erase_if(overlays_, [id](const auto& o) { return o.first == id; });
}

Texture& RenderSystem::sharedTexture(const std::string& name) {
    auto& slot = shared_[name];
    if (!slot) slot = std::make_unique<Texture>();
    return *slot;
}

// A published texture wins over a shared one of the same name.
Texture* RenderSystem::findTexture(std::string_view name) const {
    if (auto it = published_.find(name); it != published_.end()) return it->second;
    if (auto it = shared_.find(name); it != shared_.end()) return it->second.get();
    return nullptr;
}

void RenderSystem::publish(const std::string& name, Texture* texture) {
    published_[name] = texture;
}

// Erases the name only while it still leads to this texture: if another was published under it
// since, that one stays.
void RenderSystem::unpublish(const std::string& name, Texture* texture) {
    auto it = published_.find(name);
    if (it != published_.end() && it->second == texture) published_.erase(it);
}

// Takes the next slot, growing the vector only when a frame needs more passes than any before.
// Growing may move the passes, so the reference holds only until the next call.
RenderPass& RenderSystem::newPass() {
    if (passCount_ == passes_.size()) passes_.emplace_back();
    RenderPass& p = passes_[passCount_++];
    p.target = nullptr;
    p.clear = false;
    p.covered = false;
    p.x = p.y = 0;  // a slot that held a camera's viewport may become the UI's pass
    return p;
}

void RenderSystem::gather(Camera& camera, RenderPass& pass) {
    CameraView view = camera.view();
    pass.name = camera.object().name();
    pass.target = camera.targetTexture.get();
    pass.clear = camera.clear;
    pass.clearColor = camera.backgroundColor;
    pass.x = view.pixelX, pass.y = view.pixelY;
    pass.width = view.pixelWidth, pass.height = view.pixelHeight;
    pass.viewProjection = view.viewProjection();
    list_.clear();
    for (Renderable* r : renderers_)
        if (camera.drawsLayer(r->sortingLayer)) r->collect(list_, view);
    list_.finish(true, pass.viewProjection, pass.vertices, pass.runs);
    // A picture cannot be drawn into itself.
    if (pass.target) {
        const Texture* self = &pass.target->colour();
        std::erase_if(pass.runs, [self](const DrawRun& r) { return r.texture == self; });
    }
    pass.covered = HiddenQuads::dropCovered(pass);
}

void RenderSystem::prepareFrame() {
    passCount_ = 0;
    std::vector<Camera*> order = cameras_;
    // Stable, so cameras of equal depth keep the order in which they were added.
    std::stable_sort(order.begin(), order.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    for (Camera* c : order)  // pictures drawn this frame have their sizes before anyone shows them
        if (RenderTexture* t = c->targetTexture.get()) t->colour();
    for (Camera* c : order)
        gather(*c, newPass());
    list_.clear();
    for (auto& [id, overlay] : overlays_)
        overlay(list_);
    if (!list_.empty()) gatherOverlays(newPass());
    dropHiddenPasses();
}

void RenderSystem::gatherOverlays(RenderPass& ui) {
    ui.name = "UI";
    ui.width = Screen::width(), ui.height = Screen::height();
    ui.viewProjection = Mat4::pixels(static_cast<float>(ui.width), static_cast<float>(ui.height));
    list_.finish(false, ui.viewProjection, ui.vertices, ui.runs);
    ui.covered = HiddenQuads::dropCovered(ui);
}

// Searches from the last pass back for one that hides the whole screen. With passes 0 (screen), 1
// (texture) and 2 (screen, covering), pass 0 loses its runs and its clear, pass 1 is kept, and the
// search ends at 2. A covering pass with a smaller viewport is passed over.
void RenderSystem::dropHiddenPasses() {
    screenCovered_ = false;
    for (std::size_t i = passCount_; i-- > 0;) {
        RenderPass& p = passes_[i];
        bool wholeScreen = !p.target && p.x <= 0 && p.y <= 0 && p.width >= Screen::width() &&
                           p.height >= Screen::height();
        if (!p.covered || !wholeScreen) continue;
        // Nothing drawn onto the screen before this pass shows; pictures drawn into textures may.
        for (std::size_t j = 0; j < i; ++j)
            if (!passes_[j].target) passes_[j].runs.clear(), passes_[j].clear = false;
        screenCovered_ = true;
        return;
    }
}

bool RenderSystem::submit(RenderPass& pass, DrawStats& stats) {
    GraphicsDevice& device = GraphicsDevice::get();
    if (pass.target) {
        FrameBuffer* fb = pass.target->prepare();
        if (!fb) return false;
        fb->bind();
        pass.target->drawn_ = true;
    } else if (!device.bindScreen()) {
        return false;
    }
    glViewport(pass.x, pass.y, pass.width, pass.height);
    if (pass.clear) {
        // glClear ignores the viewport, so the scissor box confines the clear to this pass's part
        // of the target.
        glEnable(GL_SCISSOR_TEST);
        glScissor(pass.x, pass.y, pass.width, pass.height);
        Color c = pass.clearColor;
        // The colour is multiplied by its alpha: (1, 0.5, 0, 0.5) clears to (0.5, 0.25, 0, 0.5).
        glClearColor(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
    }
    device.batch().submit(pass.vertices, pass.runs, pass.viewProjection, stats);
    ++stats.cameras;
    // Fill is measured in screenfuls, even for a pass into a texture: one quad filling a 640 x 360
    // target on a 1280 x 720 screen adds 0.25. Overlapping quads each count, so it can exceed 1.
    double screen = double(Screen::width()) * double(Screen::height());
    double fill = screen > 0 ? QuadCoverage::pixels(pass) / screen : 0;
    stats.fill += fill;
    stats.passes.push_back({pass.name, fill});
    return true;
}

bool RenderSystem::submitFrame() {
    GraphicsDevice& device = GraphicsDevice::get();
    if (!device.ensureContext() || !device.bindScreen()) return false;
    DrawStats stats;
    glViewport(0, 0, Screen::width(), Screen::height());
    if (!screenCovered_) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // A pass whose target cannot be prepared is skipped, and the others are still drawn.
    for (std::size_t i = 0; i < passCount_; ++i)
        submit(passes_[i], stats);
    device.bindScreen();
    lastStats_ = stats;
    device.frameDrawn();
    return true;
}

bool RenderSystem::renderFrame() {
    if (!GraphicsDevice::get().ensureContext()) return false;
    prepareFrame();
    return submitFrame();
}

// Uses a pass of its own, so the passes gathered for the frame and the last frame's stats stay as
// they were.
bool RenderSystem::renderCamera(Camera& camera) {
    if (!GraphicsDevice::get().ensureContext()) return false;
    RenderPass pass;
    gather(camera, pass);
    DrawStats stats;
    bool ok = submit(pass, stats);
    GraphicsDevice::get().bindScreen();
    return ok;
}

}  // namespace nl
