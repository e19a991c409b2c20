#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/render/DrawList.h"
#include "platform/render/DrawStats.h"
#include "platform/render/RenderPass.h"

namespace nl {

class Camera;
class Renderable;
class Texture;

// Draws the world of one engine: the enabled cameras in order of depth, each into its target,
// then the overlays (the UI canvases) onto the screen. A frame is first gathered into passes of
// quads (`prepareFrame`, no GL), then sent to GL (`submitFrame`); `renderFrame` does both. The
// platform renders after each frame it shows; headless runs draw only when a picture is asked
// for. Also keeps the shared textures, which outlive scene loads (a picture taken in one scene and
// shown in the next).
class RenderSystem : public EngineSystem {
public:
    RenderSystem();
    ~RenderSystem() override;

    void add(Renderable& r);
    void remove(Renderable& r);
    void add(Camera& c);
    void remove(Camera& c);
    std::uint32_t nextSequence() { return ++sequence_; }

    void frame(float dt) override;
    // Lets go of the atlas pages the new scene does not draw from, and marks the scene unstarted.
    void sceneLoaded() override;

    // A scene was built at the end of the last frame and has had none of its first-frame hooks:
    // what it shows is not yet its first picture (a level opening on the picture of the one
    // before would flash its own view). The window keeps the last picture for that frame.
    bool sceneUnstarted() const { return sceneUnstarted_; }

    // Draws everything onto the screen; false when there is no GL context.
    bool renderFrame();
    void prepareFrame();
    bool submitFrame();
    // Draws one camera into its target now.
    bool renderCamera(Camera& camera);
    const DrawStats& lastFrameStats() const { return lastStats_; }

    // Something drawn over the cameras' picture, in screen pixels from the bottom left.
    using Overlay = std::function<void(DrawList& list)>;
    int addOverlay(Overlay overlay);
    void removeOverlay(int id);

    // A texture that lives as long as the engine, made empty on first use.
    Texture& sharedTexture(const std::string& name);
    // A shared texture, or a render texture's picture published under that name; null if none.
    Texture* findTexture(std::string_view name) const;
    void publish(const std::string& name, Texture* texture);
    void unpublish(const std::string& name, Texture* texture);

    const std::vector<Camera*>& cameras() const { return cameras_; }
    std::size_t rendererCount() const { return renderers_.size(); }

private:
    RenderPass& newPass();
    void gather(Camera& camera, RenderPass& pass);
    void gatherOverlays(RenderPass& ui);
    bool submit(RenderPass& pass, DrawStats& stats);
    // Empties the screen's passes that a later one covers with something opaque.
    void dropHiddenPasses();

    std::vector<Renderable*> renderers_;
    std::vector<Renderable*> animated_;
    std::vector<Camera*> cameras_;
    std::vector<std::pair<int, Overlay>> overlays_;
    int nextOverlay_ = 0;
    std::uint32_t sequence_ = 0;
    std::map<std::string, std::unique_ptr<Texture>, std::less<>> shared_;
    std::map<std::string, Texture*, std::less<>> published_;
    DrawList list_;
    std::vector<RenderPass> passes_;  // kept, with their capacity, from frame to frame
    std::size_t passCount_ = 0;
    DrawStats lastStats_;
    bool sceneUnstarted_ = false;
    bool screenCovered_ = false;  // this frame's passes cover the whole screen: no clear needed
};

}  // namespace nl
