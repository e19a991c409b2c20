#pragma once
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/render/Image.h"

namespace nl {

class FrameBuffer;
class Texture;

// A picture that cameras can draw into instead of the screen. With a `name`, its picture can be
// shown directly by sprites and images naming that texture while it exists. To keep a picture
// beyond the render texture's scene, read it back into a shared texture (`readInto`), which
// survives scene loads.
class RenderTexture : public Component {
public:
    int width = 512;
    int height = 512;
    std::string name;

    RenderTexture();
    ~RenderTexture() override;

    static void describe(Describe<RenderTexture>& d);
    void onEnable() override;
    void onDisable() override;

    // The frame buffer, made at the current size; null without a GL context.
    FrameBuffer* prepare();
    // The picture as last drawn; rows from the top. Empty if it was never drawn.
    Image readPixels();
    // Copies the whole picture into `into` at (0, 0), in memory and on the GPU ("apply").
    bool readInto(Texture& into);
    // The same into the engine's shared texture of that name (made if there is none yet).
    bool readInto(const std::string& sharedTextureName);
    // The texture its picture is drawn into (the GPU side only), with its size known before it
    // is first drawn.
    Texture& colour();

private:
    std::unique_ptr<FrameBuffer> buffer_;
    bool drawn_ = false;
    friend class RenderSystem;
};

}  // namespace nl
